// The services that can be signed in to once, here, and lent to paired apps: their list, and one service's detail.
import type { ComponentChildren } from "preact";
import { useLayoutEffect, useRef, useState } from "preact/hooks";
import { classes } from "../lib/classes.ts";
import type { Lending } from "../lib/lending.ts";
import type { Policy } from "../lib/policy.ts";
import { CheckIcon, ChevronIcon, SearchIcon, WarningIcon } from "../ui/cleanIcons.tsx";
import { CleanRow, CleanSection } from "../ui/cleanParts.tsx";
import { serviceLogos } from "../ui/logos.ts";
import { SegmentedChoice } from "../ui/SegmentedChoice.tsx";
import { AppIcon, initialOf } from "../ui/tiles.tsx";
import type { LendingApp } from "./SkillsSettings.tsx";
import {
  type AccessLevel,
  type AccessWord,
  accessLabels,
  accessLines,
  accessWords,
  appAccess,
  byCategory,
  matchesSearch,
  readLending,
  type ServiceEntry,
  serviceEntries,
  toolName,
  validAddress,
} from "./services.ts";
import "./lending.css";

const levels = (["off", "read", "write"] as const).map((value) => ({ value, label: accessLabels[value] }));

const toolCount = ({ tools }: ServiceEntry) => (tools.length === 1 ? "1 tool" : `${tools.length} tools`);

function ServiceLogo({ entry, large = false }: { entry: Pick<ServiceEntry, "id" | "name">; large?: boolean }) {
  const logo = serviceLogos[entry.id];
  const size = large ? "is-large" : null;
  if (logo) return <img class={classes("cx-logo", size)} src={logo} alt="" aria-hidden="true" />;
  return (
    <span class={classes("cx-logo cx-letter", size)} aria-hidden="true" translate={false}>
      {initialOf(entry.name)}
    </span>
  );
}

function Warning({ children }: { children: ComponentChildren }) {
  return (
    <p class="cx-warn" role="alert">
      <WarningIcon size={16} />
      <span>{children}</span>
    </p>
  );
}

function SearchBox(props: { value: string; placeholder: string; label: string; onInput: (text: string) => void }) {
  return (
    <label class="cx-search">
      <SearchIcon size={16} />
      <input
        class="cx-field"
        type="search"
        placeholder={props.placeholder}
        aria-label={props.label}
        autocomplete="off"
        spellcheck={false}
        value={props.value}
        onInput={({ currentTarget }) => props.onInput(currentTarget.value)}
      />
    </label>
  );
}

interface Props {
  /** Shown first: the section's heading and its switch. */
  lead?: ComponentChildren;
  lending: Partial<Lending> | null | undefined;
  apps: readonly LendingApp[];
  grant: Policy | null;
  busy: boolean;
  /** A service id or an address whose sign-in is under way. */
  connecting: string | null;
  error: string | null;
  open: string | null;
  onOpen: (id: string) => void;
  onConnect?: ((service: string) => void) | null;
  onDisconnect?: ((id: string) => void) | null;
  onSet?: ((app: string, service: string, access: AccessWord[]) => void) | null;
}

export function ConnectionsSettings(props: Props) {
  const entries = serviceEntries(readLending(props.lending));
  const opened = props.open == null ? undefined : entries.find((entry) => entry.id === props.open);
  if (opened) return <ServiceDetail {...props} entry={opened} />;
  return <ServiceList {...props} entries={entries} />;
}

function ServiceRow({ entry, onOpen }: { entry: ServiceEntry; onOpen: (id: string) => void }) {
  const { connected } = entry;
  const sub = connected
    ? (connected.account ?? "Connected")
    : entry.available
      ? entry.about
      : "Not available in this version yet";
  return (
    <CleanRow
      lead={<ServiceLogo entry={entry} />}
      said={entry.name}
      translate={false}
      // An account, and a service's own words of itself, are not ours to translate.
      sub={connected?.account || (entry.available && !connected) ? <span translate={false}>{sub}</span> : sub}
      end={
        <>
          {connected && (
            <span class="cx-tick" role="img" aria-label="Connected">
              <CheckIcon size={16} />
            </span>
          )}
          <ChevronIcon size={16} />
        </>
      }
      onPick={() => onOpen(entry.id)}
    />
  );
}

function PopularTile({ entry, onOpen }: { entry: ServiceEntry; onOpen: (id: string) => void }) {
  return (
    <button type="button" class="cx-tile" onClick={() => onOpen(entry.id)}>
      <ServiceLogo entry={entry} />
      <span class="cx-tile-name" translate={false}>
        {entry.name}
      </span>
      <small class={classes("cx-tile-sub", entry.connected && "is-connected")}>
        {entry.connected ? (
          <>
            <CheckIcon size={13} />
            Connected
          </>
        ) : entry.tools.length > 0 ? (
          toolCount(entry)
        ) : (
          entry.category
        )}
      </small>
    </button>
  );
}

function Rows({ title, entries, onOpen }: { title: string; entries: ServiceEntry[]; onOpen: (id: string) => void }) {
  if (entries.length === 0) return null;
  return (
    <CleanSection title={title}>
      <div class="ce-card">
        {entries.map((entry) => (
          <ServiceRow key={entry.id} entry={entry} onOpen={onOpen} />
        ))}
      </div>
    </CleanSection>
  );
}

function ServiceList({
  lead,
  entries,
  busy,
  connecting,
  error,
  onOpen,
  onConnect,
}: Props & { entries: ServiceEntry[] }) {
  const [search, setSearch] = useState("");
  const popular = entries.filter((entry) => entry.popular);
  return (
    <div class="cx-stack">
      {lead}
      <SearchBox
        value={search}
        placeholder={`Search ${entries.length} services`}
        label="Search services"
        onInput={setSearch}
      />
      {search.trim() ? (
        (() => {
          const hits = entries.filter((entry) => matchesSearch(entry, search));
          return (
            <CleanSection title={`${hits.length} found`}>
              {hits.length > 0 && (
                <div class="ce-card">
                  {hits.map((entry) => (
                    <ServiceRow key={entry.id} entry={entry} onOpen={onOpen} />
                  ))}
                </div>
              )}
            </CleanSection>
          );
        })()
      ) : (
        <>
          <Rows title="Connected" entries={entries.filter((entry) => entry.connected)} onOpen={onOpen} />
          {popular.length > 0 && (
            <CleanSection title="Popular">
              <div class="cx-grid">
                {popular.map((entry) => (
                  <PopularTile key={entry.id} entry={entry} onOpen={onOpen} />
                ))}
              </div>
            </CleanSection>
          )}
          {byCategory(entries).map(([category, listed]) => (
            <Rows key={category} title={category} entries={listed} onOpen={onOpen} />
          ))}
        </>
      )}
      {onConnect && <SomethingElse busy={busy} connecting={connecting} error={error} onConnect={onConnect} />}
    </div>
  );
}

function SomethingElse({
  busy,
  connecting,
  error,
  onConnect,
}: Pick<Props, "busy" | "connecting" | "error"> & { onConnect: (service: string) => void }) {
  const [address, setAddress] = useState("");
  const ready = validAddress(address) && !busy && connecting == null;
  const connect = () => {
    if (!ready) return;
    onConnect(address.trim());
    setAddress("");
  };
  return (
    <CleanSection title="Something else">
      <div class="ce-card">
        <div class="ce-row cx-address">
          <input
            class="cx-field"
            type="url"
            placeholder="An MCP server, https://…"
            aria-label="An MCP server's address"
            autocomplete="off"
            spellcheck={false}
            value={address}
            onInput={({ currentTarget }) => setAddress(currentTarget.value)}
            onKeyDown={(event) => {
              if (event.key !== "Enter") return;
              event.preventDefault();
              connect();
            }}
          />
          <button type="button" class="btn btn-go" disabled={!ready} onClick={connect}>
            {connecting?.startsWith("https://") ? "Waiting…" : "Connect"}
          </button>
        </div>
      </div>
      {error && <Warning>{error}</Warning>}
      <p class="cx-note">
        Your logins stay on this computer. Apps only see the results of what you let them do, and every change asks you
        first.
      </p>
    </CleanSection>
  );
}

/** The nearest box around the element that scrolls. */
function scroller(element: HTMLElement | null): HTMLElement | null {
  for (let box = element?.parentElement; box; box = box.parentElement) {
    const { overflowY } = getComputedStyle(box);
    if ((overflowY === "auto" || overflowY === "scroll") && box.scrollHeight > box.clientHeight) return box;
  }
  return null;
}

function changesLine(entry: ServiceEntry) {
  const writes = entry.tools.filter((tool) => tool.write).length;
  const tools = entry.tools.length;
  if (writes === 0) return toolCount(entry);
  if (tools === 1) return "1 tool, 1 that changes things";
  return writes === 1 ? `${tools} tools, 1 that changes things` : `${tools} tools, ${writes} that change things`;
}

function ServiceDetail(props: Props & { entry: ServiceEntry }) {
  const { entry, apps, grant, busy, connecting, error, onConnect, onDisconnect, onSet } = props;
  const { connected } = entry;
  const top = useRef<HTMLDivElement>(null);
  useLayoutEffect(() => {
    scroller(top.current)?.scrollTo({ top: 0 });
  }, [entry.id]);
  const waiting = connecting != null && (connecting === entry.id || connecting === entry.url);
  return (
    <div class="cx-stack" ref={top}>
      <div class="cx-head">
        <ServiceLogo entry={entry} large />
        <h2 class="cx-name" translate={false}>
          {entry.name}
        </h2>
        {entry.about && <p class="cx-about">{entry.about}</p>}
      </div>
      {connected ? (
        <div class="ce-card">
          <CleanRow
            lead={
              <span class="cx-tick">
                <CheckIcon size={18} />
              </span>
            }
            said={connected.account ? <span translate={false}>{connected.account}</span> : "Connected on this computer"}
            sub={changesLine(entry)}
            end={
              onDisconnect && (
                <button type="button" class="btn cx-signout" disabled={busy} onClick={() => onDisconnect(connected.id)}>
                  Sign out
                </button>
              )
            }
          />
        </div>
      ) : (
        <div class="cx-connect">
          {onConnect && (
            <button
              type="button"
              class="fr-go"
              disabled={busy || connecting != null || !entry.available}
              onClick={() => onConnect(entry.id)}
            >
              {waiting ? (
                <>
                  <span class="cx-dots" aria-hidden="true">
                    <i />
                    <i />
                    <i />
                  </span>
                  Finish in your browser
                </>
              ) : (
                "Connect account"
              )}
            </button>
          )}
          <p class="cx-note">
            {entry.available
              ? "You sign in on the service's own page. Your login stays on this computer, and apps only see what you let them."
              : "Signing in to this one needs Korvi registered with it first. It is not in this version yet."}
          </p>
        </div>
      )}
      {error && <Warning>{error}</Warning>}
      {connected && onSet && (
        <CleanSection title="Who can use it">
          <div class="ce-card">
            {apps.length === 0 ? (
              <CleanRow className="cx-empty" said="No apps are paired with this computer yet." />
            ) : (
              apps.map((app) => {
                const level = appAccess(grant, app.id, connected.id);
                const name = app.name ?? app.id;
                return (
                  <div key={app.id} class="ce-row cx-who">
                    <span class="cx-who-words">
                      <AppIcon app={app} />
                      <span class="ce-words">
                        <span class="ce-said" translate={false}>
                          {name}
                        </span>
                        <span class="ce-sub">{accessLines[level]}</span>
                      </span>
                    </span>
                    <SegmentedChoice<AccessLevel>
                      value={level}
                      options={levels}
                      label={`What ${name} may do in ${entry.name}`}
                      disabled={busy}
                      onPick={(picked) => onSet(app.id, connected.id, accessWords(picked))}
                    />
                  </div>
                );
              })
            )}
          </div>
        </CleanSection>
      )}
      <ToolList entry={entry} />
    </div>
  );
}

function ToolList({ entry }: { entry: ServiceEntry }) {
  const [search, setSearch] = useState("");
  const [unfolded, setUnfolded] = useState<string | null>(null);
  const { tools } = entry;
  const wanted = search.trim().toLowerCase();
  const shown = wanted
    ? tools.filter((tool) => `${tool.name} ${tool.description}`.toLowerCase().includes(wanted))
    : tools;
  return (
    <CleanSection title={tools.length ? `Tools · ${tools.length}` : "Tools"}>
      {tools.length > 6 && (
        <SearchBox value={search} placeholder="Search tools" label="Search tools" onInput={setSearch} />
      )}
      {tools.length === 0 ? (
        <p class="cx-note">{entry.name} lists its tools once you are signed in.</p>
      ) : shown.length === 0 ? (
        <p class="cx-note">No tool matches that.</p>
      ) : (
        <ul class="ce-card cx-tools">
          {shown.map((tool) => {
            const open = unfolded === tool.name;
            return (
              <li key={tool.name} class="cx-tool">
                <button
                  type="button"
                  class="cx-tool-head"
                  aria-expanded={open}
                  onClick={() => setUnfolded(open ? null : tool.name)}
                >
                  <span class="cx-tool-name" translate={false}>
                    {toolName(tool.name)}
                  </span>
                  {tool.write && <span class="cx-asks">Asks first</span>}
                  <span class={classes("cx-fold", open && "is-open")} aria-hidden="true">
                    <ChevronIcon size={16} />
                  </span>
                </button>
                {open && tool.description && <p class="cx-tool-about">{tool.description}</p>}
              </li>
            );
          })}
        </ul>
      )}
      <p class="cx-note">
        Reading goes straight through for the apps you allow. Anything marked Asks first stops for your yes, every time.
      </p>
    </CleanSection>
  );
}
