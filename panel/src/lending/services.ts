// What the lending views make of the worker's lists and the rules: service entries, access levels and the words for them.
import type { ConnectableService, Connection, Lending, ServiceTool, Skill } from "../lib/lending.ts";
import type { Policy } from "../lib/policy.ts";
import { countOf, type Fields, maybeText, recordsOf, textOf, textsOf } from "../lib/records.ts";
import { entryOf } from "../lib/words.ts";

export type AccessLevel = "off" | "read" | "write";
export type AccessWord = "read" | "write";

export const accessLabels: Readonly<Record<AccessLevel, string>> = { off: "Off", read: "Read", write: "Changes" };

export const accessLines: Readonly<Record<AccessLevel, string>> = {
  write: "Reads, and asks you before each change",
  read: "Reads only",
  off: "No access",
};

function accessLevel(words: readonly string[]): AccessLevel {
  if (words.includes("write")) return "write";
  return words.includes("read") ? "read" : "off";
}

export const accessWords = (level: AccessLevel): AccessWord[] =>
  level === "write" ? ["read", "write"] : level === "read" ? ["read"] : [];

const readTools = (tools: unknown): ServiceTool[] =>
  recordsOf(tools, (tool) => {
    const name = textOf(tool.name);
    return name ? { name, description: textOf(tool.description), write: tool.write === true } : null;
  });

const readSkill = (skill: Fields): Skill | null => {
  const name = textOf(skill.name);
  return name
    ? { name, description: textOf(skill.description), files: countOf(skill.files), bytes: countOf(skill.bytes) }
    : null;
};

/** The lists as the worker gave them, with whatever cannot be read left out. */
export function readLending(lending: Partial<Record<keyof Lending, unknown>> | null | undefined): Lending {
  const connections = recordsOf(lending?.connections, (connection): Connection | null => {
    const id = textOf(connection.id);
    if (!id) return null;
    const { url, account } = { url: maybeText(connection.url), account: maybeText(connection.account) };
    return { id, name: textOf(connection.name) || id, url, account, tools: readTools(connection.tools) };
  });
  const catalogue = recordsOf(lending?.catalogue, (item): ConnectableService | null => {
    const id = textOf(item.id);
    if (!id) return null;
    return {
      id,
      name: textOf(item.name) || id,
      about: textOf(item.about),
      category: maybeText(item.category),
      popular: item.popular === true,
      available: item.available === true,
      url: maybeText(item.url),
      tools: Array.isArray(item.tools) ? readTools(item.tools) : undefined,
    };
  });
  return {
    skills: recordsOf(lending?.skills, readSkill),
    claude: recordsOf(lending?.claude, readSkill),
    connections,
    catalogue,
  };
}

export interface ServiceEntry {
  id: string;
  name: string;
  about: string;
  category: string;
  popular: boolean;
  available: boolean;
  url?: string;
  connected: Connection | null;
  tools: ServiceTool[];
}

/** The catalogue's services first, then the connections added by address. */
export function serviceEntries({ catalogue, connections }: Pick<Lending, "catalogue" | "connections">): ServiceEntry[] {
  const byId = new Map(connections.map((connection) => [connection.id, connection]));
  const listed = catalogue.map((item): ServiceEntry => {
    const connected = byId.get(item.id) ?? null;
    return {
      id: item.id,
      name: item.name,
      about: item.about,
      category: item.category || "Services",
      popular: item.popular,
      available: item.available || connected !== null,
      url: item.url,
      connected,
      tools: connected?.tools.length ? connected.tools : (item.tools ?? connected?.tools ?? []),
    };
  });
  const known = new Set(catalogue.map((item) => item.id));
  const added = connections
    .filter((connection) => !known.has(connection.id))
    .map(
      (connection): ServiceEntry => ({
        id: connection.id,
        name: connection.name,
        about: connection.url ?? "",
        category: "Added by address",
        popular: false,
        available: true,
        url: connection.url,
        connected: connection,
        tools: connection.tools,
      }),
    );
  return [...listed, ...added];
}

export const matchesSearch = (entry: ServiceEntry, search: string) =>
  `${entry.name} ${entry.category} ${entry.about}`.toLowerCase().includes(search.trim().toLowerCase());

/** The categories in the order in which they first appear. */
export function byCategory(entries: readonly ServiceEntry[]): [string, ServiceEntry[]][] {
  const groups = new Map<string, ServiceEntry[]>();
  for (const entry of entries) groups.set(entry.category, [...(groups.get(entry.category) ?? []), entry]);
  return [...groups];
}

/** "list_openIssues" reads as "List open issues". */
export function toolName(name: string): string {
  const words = name
    .replace(/[_-]+/g, " ")
    .replace(/(\p{Ll})(\p{Lu})/gu, "$1 $2")
    .toLowerCase();
  return words.replace(/^./u, (first) => first.toUpperCase());
}

/** Only an https address with a dotted host. */
export const validAddress = (text: string) => /^https:\/\/[^\s/]+\.\S+$/.test(text.trim());

export function fileSizeText(bytes: number): string {
  if (bytes < 1024) return `${bytes} B`;
  if (bytes < 1024 ** 2) return `${Math.round(bytes / 1024)} KB`;
  return `${(bytes / 1024 ** 2).toFixed(1)} MB`;
}

export const lentSkills = (grant: Policy | null, app: string) => textsOf(entryOf(grant?.skills, app));

export function appAccess(grant: Policy | null, app: string, service: string): AccessLevel {
  const services = entryOf(grant?.connections, app);
  return accessLevel(textsOf(services && typeof services === "object" ? entryOf(services, service) : undefined));
}
