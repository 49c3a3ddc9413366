// What every page of the main window is given: the properties, the navigation, and what was worked out from both.

import type { WindowModel } from "./model.ts";
import type { Nav, NavAction, Page } from "./navigation.ts";
import type { MainWindowProps } from "./props.ts";
import type { TourState } from "./tour.tsx";

export interface WindowView {
  props: MainWindowProps;
  nav: Nav;
  /** Opens and closes sub-pages: `{ set: { openApp: id } }`. */
  go(action: NavAction): void;
  /** The one way to change the tab page: it closes every sub-page. */
  show(page: Page): void;
  model: WindowModel;
  /** The worker runs but has not connected yet, for at most 20 s. */
  grace: boolean;
  /** The worker has not started after 8 s: the start-now actions may show. */
  slowStart: boolean;
  /** The run ids whose Stop was pressed in the last 15 s. */
  stopping: ReadonlySet<string>;
  stopRun(run: string): void;
  /** Read out by the live region, and gone after 4 s. */
  toast(text: string): void;
  /** Opens a confirmation: unpairing or forgetting an app, disconnecting, pausing, deleting kept chats. */
  confirm(sheet: Confirmation): void;
  /** The update row and card: a download under way, else a check by hand. */
  openUpdate(): void;
  /** Copies the invite to the clipboard. Gives whether it was copied. */
  copyInvite(): Promise<boolean>;
  /** What the last move of chats came to, for the local app's page. */
  moveNote: { text: string; failed: boolean } | null;
  /** The icon of each app, fetched once by name. */
  icons: Readonly<Record<string, string>>;
  tour: TourState;
}

export type Confirmation =
  | { kind: "forget" | "unpair"; id: string; name: string; environment: string | null; opener: Element | null }
  | { kind: "disconnect" | "pause" | "eraseKept"; opener: Element | null }
  | {
      kind: "moveChats";
      /** Bundles, as the move takes them, and the apps' names, as the sheet says them. */
      from: string;
      to: string;
      source: string;
      target: string;
      count: number;
      shape: string | null;
      opener: Element | null;
    };
