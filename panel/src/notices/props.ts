// The share of the main window's properties that chooses which notices arrive.
import type { ChosenKind, NoticePrefs } from "./kinds.ts";

export interface NoticesProps {
  /** Null, or absent, where the desktop offers no notices. */
  notifications?: NoticePrefs | null;
  onSetNotification?(kind: ChosenKind, on: boolean): void;
  /** The kinds that the window lists besides asks. */
  notificationKinds?: readonly ChosenKind[];
  /** The desktop keeps them from arriving. */
  notificationsBlocked?: boolean;
}
