// Small things done to words.

/** Looks outside text up in a table, where "constructor" must find nothing. */
export const entryOf = <T>(table: Readonly<Record<string, T>> | null | undefined, key: string | null | undefined) =>
  table && key != null && Object.hasOwn(table, key) ? table[key] : undefined;

export const capitalised = (text: string) => text.replace(/^./u, (first) => first.toUpperCase());

export function listInWords(items: readonly string[]): string {
  return items.length < 2 ? (items[0] ?? "") : `${items.slice(0, -1).join(", ")} and ${items.at(-1)}`;
}

/**
 * Outside text set inside a sentence of ours, so that the sentence stays one text and is translated whole. The
 * isolates keep the text's direction from turning the sentence around, and no key of the tables matches them.
 */
export const isolated = (text: string) => `\u2068${text.replace(/\p{Bidi_Control}/gu, "")}\u2069`;

export const slug = (text: string) => text.toLowerCase().replace(/[^a-z0-9]+/g, "-");

/** A style that gives a name its own hue. */
export const avatarHue = (name: string) => ({
  "--h": [...name].reduce((hue, character) => (hue * 31 + character.charCodeAt(0)) % 360, 7),
});

export const shortPath = (path: string) => path.replace(/^\/(Users|home)\/[^/]+/, "~");

export function hostOf(address: string): string {
  return (URL.canParse(address) && new URL(address).hostname.replace(/^www\./, "")) || address;
}

const serviceNames = { gmail: "Gmail", calendar: "Google Calendar", notion: "Notion", slack: "Slack" };

export const serviceName = (id: string) => entryOf(serviceNames, id) ?? capitalised(id);
