// Small things said about a listing: its mark, its host, its kind and price as facts, and icons for what it may use.
import * as drawings from "lucide";
import type { ComponentChildren } from "preact";
import type { Listing } from "../lib/listings.ts";
import { entryOf, hostOf } from "../lib/words.ts";
import { BrowserIcon, BuilderIcon, PeopleIcon, SettingsIcon, TerminalIcon } from "../ui/icons.tsx";
import { ListingIcon } from "../ui/tiles.tsx";

/** A value over its label. */
export interface Fact {
  value: ComponentChildren;
  label: string;
}

/** The listing's icon, or a tile with its first letter (the class and "ex-letter"). */
export function ListingMark({ listing, className }: { listing: Pick<Listing, "name" | "icon">; className?: string }) {
  return <ListingIcon l={listing} className={className} />;
}

/** An address's host without "www.", or the text itself when it is no address. */
export const listingHost = hostOf;

export function kindFact(kind: string | null | undefined): Fact | null {
  if (!kind) return null;
  const said = kind.toLowerCase();
  const Icon = said.includes("build")
    ? BuilderIcon
    : said.includes("browser")
      ? BrowserIcon
      : said.includes("team") || said.includes("workspace")
        ? PeopleIcon
        : TerminalIcon;
  return { value: <Icon />, label: said.includes("browser") ? "Browser" : kind };
}

export function priceFact(price: string | null | undefined): Fact | null {
  const words = price?.trim().split(/\s+/) ?? [];
  const [first] = words;
  if (!first) return null;
  const trial = /^(\d+)(?:-| )day\b/i.exec(price?.trim() ?? "");
  if (trial) return { value: <b>{trial[1]} days</b>, label: "Free trial" };
  const rest = words
    .slice(1)
    .join(" ")
    .replace(/^\/\s*/, "a ");
  return { value: <b>{first}</b>, label: rest || "Price" };
}

const fixedIcons: Readonly<Record<string, drawings.IconNode>> = {
  Chats: drawings.MessageCircle,
  Passport: drawings.BookUser,
  "Read and search files": drawings.FileSearch,
  "Change files": drawings.FilePen,
  "Run commands": drawings.SquareTerminal,
  "Use the web": drawings.Globe,
};

type CapabilityIcons = "all" | "fixed";

/**
 * The drawing for a capability's words. Besides the six fixed ones, "all" gives a folder to a path and a plug to
 * a connection; whatever is left gets a shield.
 */
export function capabilityIcon(words: string, kinds: CapabilityIcons = "all"): drawings.IconNode {
  const fixed = entryOf(fixedIcons, words);
  if (fixed || kinds === "fixed") return fixed ?? drawings.Shield;
  if (/^[~/]/.test(words)) return drawings.Folder;
  if (/^\S+ connection$/.test(words)) return drawings.Plug;
  return drawings.Shield;
}

export function CapabilityIcon({ words, kinds }: { words: string; kinds?: CapabilityIcons }) {
  return <SettingsIcon d={capabilityIcon(words, kinds)} />;
}

/** What the home page's "Build your first app" items say under each listing. */
const listingHints: Readonly<Record<string, string>> = {
  builder: "Starting from scratch? Describe your app and Builder makes it.",
  "korvi-platform": "Have an app already, or want full control? Add Korvi to your own code.",
};

export const listingHint = (id: string) => entryOf(listingHints, id) ?? null;
