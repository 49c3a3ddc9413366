// What the window reads as its pages open, and what the frame must know of them.
import { useEffect, useRef, useState } from "preact/hooks";
import { useWindowEvent } from "../lib/windowEvents.ts";
import { useLocalAppsPolling } from "./activity/useLocalAppsPolling.ts";
import { chatsAvailable } from "./chats/chatsRules.ts";
import type { WindowView } from "./view.ts";

export function useWindowReads(view: WindowView) {
  const { props, nav } = view;
  const [icons, setIcons] = useState<Record<string, string>>({});
  const asked = useRef(new Set<string>());
  const [spread, setSpread] = useState(false);

  // Local apps with a mark but neither an icon nor a bundle are asked for by name, once a window's life.
  useEffect(() => {
    const names = (props.localApps ?? [])
      .filter((app) => !app.icon && !app.bundle && !asked.current.has(app.name))
      .map(({ name }) => name);
    if (names.length === 0) return;
    for (const name of names) asked.current.add(name);
    props.onReadAppIcons(names).then(
      (found) => setIcons((known) => ({ ...known, ...found })),
      () => {},
    );
  }, [props.localApps, props.onReadAppIcons]);

  useLocalAppsPolling(view);

  const settingsShown = nav.page === "settings";
  useEffect(() => {
    if (settingsShown) props.onReadChatApps();
  }, [settingsShown, nav.sectionOpen]);

  // Chats are read once when the window shows, and afresh whenever Chats opens or the window comes back to it.
  const chatsShown = nav.page === "context";
  useEffect(() => {
    if (props.chats === null && !chatsShown) props.onReadChats();
  }, []);
  useEffect(() => {
    if (!chatsShown) return;
    props.onReadChats();
    props.onReadAllChats();
  }, [chatsShown]);
  useWindowEvent("korvi-window-back", () => props.onReadChats(), chatsShown);
  useEffect(() => {
    if (nav.allChatsOpen) props.onReadAllChats();
  }, [nav.allChatsOpen]);
  useEffect(() => {
    if (nav.usageOpen) props.onReadUsage();
  }, [nav.usageOpen]);

  return { icons, spread, setSpread, chats: chatsAvailable(props) };
}
