// One dialog that searches the paired apps, the AIs, the chats and the recent tasks, and remembers what was sought.
import type { ComponentChildren } from "preact";
import { useMemo, useRef, useState } from "preact/hooks";
import type { Chat } from "../lib/chats.ts";
import { aiName, chatSubtitle, isWebChat, logoId } from "../lib/chatWords.ts";
import { agoText } from "../lib/times.ts";
import { slug } from "../lib/words.ts";
import { AiMark } from "../ui/AiMark.tsx";
import { ChipTabs } from "../ui/ChipTabs.tsx";
import { ChatIcon, GlobeIcon, SearchIcon } from "../ui/cleanIcons.tsx";
import { BuilderIcon, CloseIcon, CompassIcon, SparklesIcon } from "../ui/icons.tsx";
import { roveColumn } from "../ui/roving.ts";
import { AppIcon, LogoTile } from "../ui/tiles.tsx";
import { useFocusTrap } from "../ui/useFocusTrap.ts";
import {
  createSearch,
  type Found,
  readSearches,
  recentOf,
  type Scope,
  type SearchAi,
  type SearchApp,
  type SearchRun,
  withSearch,
  writeSearches,
} from "./searching.ts";
import "../ui/cleanParts.css";
import "./SearchOverlay.css";

/** The local app that holds a chat; `mark` is a logo id to draw when it has no icon. */
export interface ChatApp {
  name: string;
  icon?: string | null;
  mark?: string | null;
}

export interface SearchOverlayProps {
  apps: readonly SearchApp[];
  ais: readonly SearchAi[];
  chats: readonly Chat[];
  runs: readonly SearchRun[];
  /** Given only when the chats are spread over more than one app. */
  appOf?: ((chat: Chat) => ChatApp | null | undefined) | null;
  onClose: () => void;
  onApp: (id: string) => void;
  onAi: (id: string) => void;
  onChat: (chat: Chat) => void;
  onRun: (id: string) => void;
  onAskAbout?: ((text: string) => void) | null;
  onExplore?: (() => void) | null;
  onBuild?: (() => void) | null;
}

const scopes: readonly { id: Scope; label: string }[] = [
  { id: "all", label: "All" },
  { id: "apps", label: "Apps" },
  { id: "chats", label: "Chats" },
  { id: "tasks", label: "Tasks" },
];

const scopeTabs = "sr-scope";

const ago = (time: string | number) => agoText(time).replace(/ ago$/, "");

export function SearchOverlay(props: SearchOverlayProps) {
  const { apps, ais, chats, runs, onClose } = props;
  const [query, setQuery] = useState("");
  const [scope, setScope] = useState<Scope>("all");
  const [saved, setSaved] = useState(readSearches);
  const [search] = useState(createSearch);
  const dialog = useRef<HTMLDivElement>(null);
  const field = useRef<HTMLInputElement>(null);
  useFocusTrap(dialog, { onEscape: onClose });

  const found = useMemo(
    () => search({ apps, ais, chats, runs }, query, scope),
    [search, apps, ais, chats, runs, query, scope],
  );
  const asked = query.trim();

  const keep = (list: string[]) => {
    setSaved(list);
    writeSearches(list);
  };
  const choose = (then: () => void) => () => {
    const list = withSearch(saved, query);
    if (list) keep(list);
    then();
  };
  const type = (text: string) => {
    setQuery(text);
    if (!text.trim()) setScope("all");
  };
  const put = (text: string) => {
    type(text);
    field.current?.focus();
  };

  const onKeyDown = (event: KeyboardEvent) => {
    const rows = [...(dialog.current?.querySelectorAll<HTMLElement>("input, .sr-row") ?? [])];
    const typing = event.target === field.current;
    // Enter takes the first result; Home and End stay with the field's text.
    if (typing && event.key === "Enter" && asked) rows[1]?.click();
    else if (!typing || (event.key !== "Home" && event.key !== "End")) roveColumn(event, rows)?.focus();
  };

  const rows = { props, query: asked, choose };
  return (
    <div
      ref={dialog}
      class="sr"
      role="dialog"
      aria-modal="true"
      aria-label="Search"
      tabIndex={-1}
      onKeyDown={onKeyDown}
    >
      <div class="sr-top">
        <div class="sr-field">
          <SearchIcon size={18} />
          <input
            ref={field}
            type="search"
            data-focus
            placeholder="Apps, chats and tasks"
            aria-label="Apps, chats and tasks"
            spellcheck={false}
            autocomplete="off"
            value={query}
            onInput={(event) => type(event.currentTarget.value)}
          />
          {query && (
            <button type="button" class="sr-clear" aria-label="Clear" onClick={() => put("")}>
              <CloseIcon />
            </button>
          )}
        </div>
        <button type="button" class="sr-cancel" aria-label="Close search" onClick={onClose}>
          Cancel
        </button>
      </div>
      {asked && <ChipTabs id={scopeTabs} label="Search in" tabs={scopes} on={scope} onPick={setScope} />}
      <div class="sr-body">
        {asked ? (
          <div role="tabpanel" id={`${scopeTabs}-${slug(scope)}-panel`} aria-labelledby={`${scopeTabs}-${slug(scope)}`}>
            <Results found={found} scope={scope} rows={rows} />
          </div>
        ) : scope === "all" ? (
          <Start found={found} saved={saved} onClear={() => keep([])} onPut={put} rows={rows} />
        ) : (
          <Results found={found} scope={scope} rows={rows} />
        )}
      </div>
    </div>
  );
}

interface RowsContext {
  props: SearchOverlayProps;
  query: string;
  choose: (then: () => void) => () => void;
}

function Start({
  found,
  saved,
  onClear,
  onPut,
  rows,
}: {
  found: Found;
  saved: readonly string[];
  onClear: () => void;
  onPut: (text: string) => void;
  rows: RowsContext;
}) {
  const recent = recentOf(found);
  if (saved.length === 0 && recent.length === 0) return <Nothing scope="all" />;
  return (
    <>
      {saved.length > 0 && (
        <Section
          title="Searches"
          end={
            <button type="button" class="ce-more" onClick={onClear}>
              Clear
            </button>
          }
        >
          <div class="sr-saved">
            {saved.map((text) => (
              <button key={text} type="button" class="sr-row sr-chip" onClick={() => onPut(text)}>
                {text}
              </button>
            ))}
          </div>
        </Section>
      )}
      {recent.length > 0 && (
        <Section title="Recent">
          {recent.map((item) =>
            "chat" in item ? (
              <ChatRow key={`c:${item.chat.runtime}:${item.chat.id}`} chat={item.chat} rows={rows} />
            ) : (
              <RunRow key={`r:${item.run.id}`} run={item.run} rows={rows} />
            ),
          )}
        </Section>
      )}
    </>
  );
}

function Results({ found, scope, rows }: { found: Found; scope: Scope; rows: RowsContext }) {
  const { props, query, choose } = rows;
  const any = found.apps.length + found.ais.length + found.chats.length + found.runs.length > 0;
  if (!any) return query ? <NoMatch scope={scope} rows={rows} /> : <Nothing scope={scope} />;
  return (
    <>
      {found.apps.length > 0 && (
        <Section title="Apps">
          {found.apps.map((app) => (
            <Row
              key={app.id}
              lead={<AppIcon app={app} />}
              title={<Marked text={app.name} query={query} />}
              onPick={choose(() => props.onApp(app.id))}
            />
          ))}
        </Section>
      )}
      {found.ais.length > 0 && (
        <Section title="AIs">
          {found.ais.map((ai) => (
            <Row
              key={ai.id}
              lead={<AiMark kind={ai.id} name={ai.name} size={32} />}
              title={<Marked text={ai.name} query={query} />}
              onPick={choose(() => props.onAi(ai.id))}
            />
          ))}
        </Section>
      )}
      {found.chats.length > 0 && (
        <Section title="Chats">
          {found.chats.map((chat) => (
            <ChatRow key={`${chat.runtime}:${chat.id}`} chat={chat} rows={rows} />
          ))}
        </Section>
      )}
      {found.runs.length > 0 && (
        <Section title="Tasks">
          {found.runs.map((run) => (
            <RunRow key={run.id} run={run} rows={rows} />
          ))}
        </Section>
      )}
    </>
  );
}

function Section({ title, end, children }: { title: string; end?: ComponentChildren; children: ComponentChildren }) {
  const id = `sr-sec-${slug(title)}`;
  return (
    <section class="sr-sec" aria-labelledby={id}>
      <div class="sr-sec-head">
        <h2 id={id}>{title}</h2>
        {end}
      </div>
      <div class="sr-list">{children}</div>
    </section>
  );
}

interface RowProps {
  lead: ComponentChildren;
  title: ComponentChildren;
  sub?: ComponentChildren;
  end?: ComponentChildren;
  /** For screen readers only. */
  said?: string;
  onPick: () => void;
}

function Row({ lead, title, sub, end, said, onPick }: RowProps) {
  return (
    <button type="button" class="sr-row" onClick={onPick}>
      <span class="sr-lead">{lead}</span>
      <span class="sr-words">
        {said && <span class="vh">{said}: </span>}
        <span class="sr-title">{title}</span>
        {sub && <span class="sr-sub">{sub}</span>}
      </span>
      {end && <span class="sr-end">{end}</span>}
    </button>
  );
}

/** The text with the query's first occurrence marked. */
function Marked({ text, query }: { text: string; query: string }) {
  const at = query ? text.toLowerCase().indexOf(query.toLowerCase()) : -1;
  // Small letters of a few alphabets are longer than their capitals, which would shift the mark.
  if (at < 0 || text.toLowerCase().length !== text.length) return <>{text}</>;
  return (
    <>
      {text.slice(0, at)}
      <mark>{text.slice(at, at + query.length)}</mark>
      {text.slice(at + query.length)}
    </>
  );
}

function ChatFace({ chat, app, spread }: { chat: Chat; app: ChatApp | null | undefined; spread: boolean }) {
  const name = aiName(chat);
  const mark = isWebChat(chat) ? (
    <span class="ce-disc" aria-hidden="true">
      <GlobeIcon size={16} />
    </span>
  ) : (
    <AiMark kind={logoId(chat)} name={name} size={spread ? 16 : 32} />
  );
  if (!spread) return mark;
  const face = app ? (
    app.icon || !app.mark ? (
      <AppIcon app={app} />
    ) : (
      <LogoTile id={app.mark} name={app.name} />
    )
  ) : (
    <span class="ce-disc" aria-hidden="true">
      <ChatIcon size={18} />
    </span>
  );
  return (
    <span class="sr-face">
      {face}
      {!(chat.from && app) && <span class="sr-badge">{mark}</span>}
    </span>
  );
}

function ChatRow({ chat, rows }: { chat: Chat; rows: RowsContext }) {
  const { appOf, onChat } = rows.props;
  const app = appOf?.(chat);
  const title = typeof chat.title === "string" ? chat.title : "";
  return (
    <Row
      lead={<ChatFace chat={chat} app={app} spread={!!appOf} />}
      said={app ? `${aiName(chat)} in ${app.name}` : aiName(chat)}
      title={<Marked text={title} query={rows.query} />}
      sub={chatSubtitle(chat, !!appOf, app)}
      end={ago(chat.at)}
      onPick={rows.choose(() => onChat(chat))}
    />
  );
}

function RunRow({ run, rows }: { run: SearchRun; rows: RowsContext }) {
  return (
    <Row
      lead={<AppIcon app={{ name: run.app || run.title, icon: run.icon }} />}
      title={<Marked text={run.title} query={rows.query} />}
      sub={run.app}
      end={ago(run.at)}
      onPick={rows.choose(() => rows.props.onRun(run.id))}
    />
  );
}

const emptyWords: Partial<Record<Scope, string>> = { chats: "No chats yet", tasks: "No tasks yet" };

function Nothing({ scope }: { scope: Scope }) {
  return (
    <div class="sr-empty">
      <span class="ce-disc" aria-hidden="true">
        <SearchIcon />
      </span>
      <p class="sr-empty-title">{emptyWords[scope] ?? "Nothing here yet"}</p>
    </div>
  );
}

interface Suggestion {
  key: string;
  icon: ComponentChildren;
  title: string;
  line: string;
  onPick: () => void;
}

function suggestions({ props, query }: RowsContext, scope: Scope): Suggestion[] {
  const { onAskAbout, onExplore, onBuild } = props;
  const store = scope === "all" || scope === "apps";
  const asking = {
    tasks: { title: `Ask your AI to “${query}”`, text: query },
    chats: { title: `Start a chat about “${query}”`, text: `Tell me about ${query}` },
    all: { title: `Ask about “${query}”`, text: `Tell me about ${query}` },
  };
  const ask = scope === "apps" ? null : asking[scope];
  const ways: Suggestion[] = [];
  if (onAskAbout && ask)
    ways.push({
      key: "ask",
      icon: <SparklesIcon />,
      title: ask.title,
      line: "On the plan you have",
      onPick: () => onAskAbout(ask.text),
    });
  if (onExplore && store)
    ways.push({
      key: "explore",
      icon: <CompassIcon />,
      title: "Find an app for it",
      line: "Apps that run on your AI",
      onPick: onExplore,
    });
  if (onBuild && store)
    ways.push({
      key: "build",
      icon: <BuilderIcon />,
      title: "Build it",
      line: "Describe it in Korvi Build",
      onPick: onBuild,
    });
  return ways;
}

const noneFound: Record<Scope, (query: string) => string> = {
  all: (query) => `No results for “${query}”`,
  apps: (query) => `No apps for “${query}”`,
  chats: (query) => `No chats for “${query}”`,
  tasks: (query) => `No tasks for “${query}”`,
};

function NoMatch({ scope, rows }: { scope: Scope; rows: RowsContext }) {
  const ways = suggestions(rows, scope);
  return (
    <div class="sr-none">
      <p class="sr-none-title">{noneFound[scope](rows.query)}</p>
      {ways.length > 0 && (
        <>
          <p class="sr-none-line">Check the spelling, or try one of these.</p>
          <div class="sr-list">
            {ways.map((way) => (
              <Row
                key={way.key}
                lead={
                  <span class="ce-disc" aria-hidden="true">
                    {way.icon}
                  </span>
                }
                title={way.title}
                sub={way.line}
                onPick={way.onPick}
              />
            ))}
          </div>
        </>
      )}
    </div>
  );
}
