// A paired app as the views show it.
import type { App, Status } from "./status.ts";
import { capitalised, hostOf } from "./words.ts";

export interface PairedApp {
  id: string;
  name: string;
  current: boolean;
  when: string | null;
  icon: string | null;
  connect: string | null;
  live: boolean | null;
  refused: boolean;
  pairings: { environment: string | null }[];
}

/** Null when the worker names none though it is paired: the current app then decides. */
function servingIds(status: Status): Set<string> | null {
  const ids = new Set(status.serving.flatMap(({ id }) => id || []));
  return ids.size === 0 && status.paired ? null : ids;
}

const newestFirst = (a: string | null, b: string | null) =>
  Number((b ?? "") > (a ?? "")) - Number((b ?? "") < (a ?? ""));

function latestPairedAppId(status: Status): string | null {
  if (!status.paired || status.app) return null;
  return status.apps.toSorted((a, b) => newestFirst(a.pairedAt, b.pairedAt))[0]?.id ?? null;
}

export function pairedApps(status: Status | null): PairedApp[] {
  if (!status) return [];
  const served = servingIds(status);
  const currentId = status.app?.id ?? latestPairedAppId(status);
  const listed = new Map<string, PairedApp>();

  const list = ({ id, name, pairedAt, icon, connect }: Pick<App, "id" | "name"> & Partial<App>, current: boolean) => {
    if (listed.has(id)) return;
    const links = status.serving.filter((link) => link.id === id);
    listed.set(id, {
      id,
      name,
      current,
      when: pairedAt ?? null,
      icon: icon ?? null,
      connect: connect ?? null,
      live: links.some(({ live }) => live) || (links.at(-1)?.live ?? null),
      refused: links.length > 0 && links.every(({ refused }) => refused),
      pairings: links.map(({ environment }) => ({ environment })),
    });
  };
  for (const app of status.apps) list(app, served ? served.has(app.id) : app.id === currentId);
  if (status.app) list(status.app, true);
  for (const { id, name } of status.serving) if (id) list({ id, name: name ?? "An app" }, true);
  return [...listed.values()].sort((a, b) => Number(b.current) - Number(a.current) || newestFirst(a.when, b.when));
}

export function environmentsLabel(app: PairedApp, shown: boolean): string | null {
  const names = [...new Set(app.pairings.flatMap(({ environment }) => environment || []))];
  if (!shown || names.every((name) => name === "production")) return null;
  const rank = (name: string) => ["production", "development"].indexOf(name);
  return names
    .sort((a, b) => rank(a) - rank(b))
    .map(capitalised)
    .join(" · ");
}

export function listingFor<Listing extends { id: string; name: string; url?: string; sites?: string[] }>(
  app: { name: string; connect?: string | null },
  listings: readonly Listing[],
): Listing | null {
  const host = (address: string) => hostOf(address.includes("://") ? address : `https://${address}`);
  const plain = (name: string) => name.trim().toLowerCase();
  const own = app.connect && host(app.connect);
  return (
    listings.find(({ url, sites = [] }) => [url, ...sites].some((address) => address && host(address) === own)) ??
    listings.find(({ name }) => plain(name) === plain(app.name)) ??
    listings.find(({ id }) => id === plain(app.name)) ??
    null
  );
}
