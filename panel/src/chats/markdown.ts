// The little Markdown that agents write, read into blocks and runs of text. Nothing of it is ever taken as markup.

type Styled = "text" | "code" | "bold" | "em";

export type Run =
  { [Kind in Styled]: { kind: Kind; text: string } }[Styled] | { kind: "link"; text: string; url: string };

export type Block =
  | { kind: "heading"; runs: Run[] }
  | { kind: "paragraph"; runs: Run[] }
  | { kind: "code"; text: string }
  | { kind: "list"; numbered: boolean; items: Run[][] };

const inline = /`([^`]+)`|\*\*(.+?)\*\*|\*([^*\s][^*]*?)\*|\[([^\]]+)\]\((https?:\/\/[^\s)]+)\)/g;

/** Only an address that parses as http or https is ever a link. */
const isWebAddress = (url: string) => URL.canParse(url) && ["http:", "https:"].includes(new URL(url).protocol);

export function runsOf(text: string): Run[] {
  const runs: Run[] = [];
  let done = 0;
  const plain = (upTo: number) => upTo > done && runs.push({ kind: "text", text: text.slice(done, upTo) });
  for (const match of text.matchAll(inline)) {
    const [whole, code, bold, em, label, url] = match;
    const at = match.index;
    if (url !== undefined && !isWebAddress(url)) continue;
    plain(at);
    if (code !== undefined) runs.push({ kind: "code", text: code });
    else if (bold !== undefined) runs.push({ kind: "bold", text: bold });
    else if (em !== undefined) runs.push({ kind: "em", text: em });
    else runs.push({ kind: "link", text: label ?? "", url: url ?? "" });
    done = at + whole.length;
  }
  plain(text.length);
  return runs;
}

const fence = (line: string) => line.trim().startsWith("```");
const heading = /^\s*#{1,6}\s+(\S.*)$/;
const listLine = /^\s*([-*•]|\d+[.)])\s+(.*)$/;

export function blocksOf(text: string): Block[] {
  const lines = text.replaceAll("\r", "").split("\n");
  const blocks: Block[] = [];
  let at = 0;
  while (at < lines.length) {
    const line = lines[at] as string;
    if (!line.trim()) {
      at++;
    } else if (fence(line)) {
      const code: string[] = [];
      for (at++; at < lines.length && !fence(lines[at] as string); at++) code.push(lines[at] as string);
      at++;
      blocks.push({ kind: "code", text: code.join("\n") });
    } else if (heading.test(line)) {
      blocks.push({ kind: "heading", runs: runsOf(line.match(heading)?.[1]?.trim() ?? "") });
      at++;
    } else if (listLine.test(line)) {
      const numbered = /^\s*\d/.test(line);
      const items: Run[][] = [];
      for (; at < lines.length && listLine.test(lines[at] as string); at++)
        items.push(runsOf((lines[at] as string).match(listLine)?.[2]?.trim() ?? ""));
      blocks.push({ kind: "list", numbered, items });
    } else {
      const said: string[] = [];
      for (; at < lines.length; at++) {
        const next = lines[at] as string;
        if (!next.trim() || fence(next) || heading.test(next) || listLine.test(next)) break;
        said.push(next.trim());
      }
      blocks.push({ kind: "paragraph", runs: runsOf(said.join(" ")) });
    }
  }
  return blocks;
}
