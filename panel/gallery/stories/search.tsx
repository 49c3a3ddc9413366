import type { ComponentChildren } from "preact";
import { useEffect, useRef, useState } from "preact/hooks";
import type { Chat, ChatPlace } from "../../src/lib/chats.ts";
import { writeStored } from "../../src/lib/storage.ts";
import { type ChatApp, SearchOverlay, type SearchOverlayProps } from "../../src/search/SearchOverlay.tsx";
import type { SearchRun } from "../../src/search/searching.ts";
import type { Stories } from "../stories.ts";

const none = () => {};
const minutes = (count: number) => Date.now() - count * 60_000;
const stay = (app: string, since: number, until: number | null = null): ChatPlace => ({
  app,
  bundle: app.toLowerCase(),
  since,
  until,
  copied: false,
  about: false,
});

const chats: Chat[] = [
  {
    runtime: "claude-code",
    id: "c1",
    title: "Fix the cookie banner on the shop",
    at: minutes(4),
    cwd: "/home/ada/src/corner-shop",
    places: [stay("Cursor Server", minutes(50))],
  },
  {
    runtime: "codex",
    id: "c2",
    title: "Write tests for the invoice export",
    at: minutes(75),
    cwd: "/home/ada/src/conduit",
  },
  {
    runtime: "chatgpt",
    id: "c3",
    title: "Compare two cordless drills",
    at: minutes(60 * 20),
    cwd: "",
    url: "https://chatgpt.com/c/1",
  },
  {
    runtime: "claude-code",
    id: "c4",
    title: "Move the build to the new runner",
    at: minutes(60 * 30),
    cwd: "/home/ada/src/korvi",
    places: [stay("Zed", minutes(60 * 40), minutes(60 * 35)), stay("Cursor", minutes(60 * 35))],
  },
  {
    runtime: "gemini",
    id: "c5",
    title: "Colour scheme for the docs site",
    at: minutes(60 * 50),
    cwd: "/home/ada/src/docs",
  },
  { runtime: "codex", id: "c6", title: "Tidy the release notes", at: minutes(60 * 80), cwd: "/home/ada" },
];

const runs: SearchRun[] = [
  { id: "r1", title: "Collect this month's invoices", app: "Pellary", at: new Date(minutes(12)).toISOString() },
  { id: "r2", title: "Summarise the open tabs", app: "Tarnel", at: new Date(minutes(60 * 3)).toISOString() },
  { id: "r3", title: "Collect this month's invoices", app: "Pellary", at: new Date(minutes(60 * 26)).toISOString() },
  { id: "r4", title: "Worked for Corner Shop", app: "Corner Shop", at: new Date(minutes(60 * 49)).toISOString() },
];

const base: SearchOverlayProps = {
  apps: [
    { id: "pellary", name: "Pellary" },
    { id: "tarnel", name: "Tarnel" },
    { id: "corner", name: "Corner Shop" },
  ],
  ais: [
    { id: "claude-code", name: "Claude Code" },
    { id: "codex", name: "Codex" },
    { id: "copilot", name: "GitHub Copilot" },
  ],
  chats,
  runs,
  onClose: none,
  onApp: none,
  onAi: none,
  onChat: none,
  onRun: none,
  onAskAbout: none,
  onExplore: none,
  onBuild: none,
};

const apps: Record<string, ChatApp> = { Cursor: { name: "Cursor", icon: null }, Zed: { name: "Zed", icon: null } };
const appOf = (chat: Chat) => {
  const here = chat.places?.find((place) => place.until === null);
  return here ? apps[here.app.replace(/ Server$/, "")] : null;
};

/** Types the query into the field, then presses the chips named. */
function Typed({
  query = "",
  chips = [],
  children,
}: {
  query?: string;
  chips?: string[];
  children: ComponentChildren;
}) {
  const room = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const field = room.current?.querySelector("input");
    if (!field || !query) return;
    field.value = query;
    field.dispatchEvent(new Event("input", { bubbles: true }));
    const timer = setTimeout(() => {
      for (const chip of chips)
        [...(room.current?.querySelectorAll<HTMLElement>("[role=tab]") ?? [])]
          .find((tab) => tab.textContent === chip)
          ?.click();
    }, 60);
    return () => clearTimeout(timer);
  }, [query, chips.join()]);
  return (
    <div ref={room} class="gallery-window">
      <div class="app" data-clean-ui="">
        {children}
      </div>
    </div>
  );
}

function Saved({ list, children }: { list: string[]; children: ComponentChildren }) {
  useState(() => writeStored("korvi.searches", JSON.stringify(list)));
  return <>{children}</>;
}

const overlay = (more: Partial<SearchOverlayProps> = {}) => <SearchOverlay {...base} {...more} />;

const stories: Stories = {
  start: () => (
    <Saved list={["invoices", "cookie banner", "release"]}>
      <Typed>{overlay()}</Typed>
    </Saved>
  ),
  "start-bare": () => (
    <Saved list={[]}>
      <Typed>{overlay({ chats: [], runs: [] })}</Typed>
    </Saved>
  ),
  results: () => (
    <Saved list={[]}>
      <Typed query="co">{overlay()}</Typed>
    </Saved>
  ),
  "results-chats": () => (
    <Saved list={[]}>
      <Typed query="co" chips={["Chats"]}>
        {overlay()}
      </Typed>
    </Saved>
  ),
  "results-apps": () => (
    <Saved list={[]}>
      <Typed query="co" chips={["Apps"]}>
        {overlay()}
      </Typed>
    </Saved>
  ),
  "chats-in-apps": () => (
    <Saved list={[]}>
      <Typed query="the">{overlay({ appOf })}</Typed>
    </Saved>
  ),
  "no-match": () => (
    <Saved list={[]}>
      <Typed query="zebra crossing">{overlay()}</Typed>
    </Saved>
  ),
  "no-match-tasks": () => (
    <Saved list={[]}>
      <Typed query="zebra crossing" chips={["Tasks"]}>
        {overlay()}
      </Typed>
    </Saved>
  ),
  "no-match-apps": () => (
    <Saved list={[]}>
      <Typed query="zebra crossing" chips={["Apps"]}>
        {overlay()}
      </Typed>
    </Saved>
  ),
};

export default stories;
