// The account menu and the pause or resume item, which the header and the clean home share.
import type { Owner, Status } from "../lib/status.ts";
import { capitalised } from "../lib/words.ts";
import {
  CompassIcon,
  GearIcon,
  PauseIcon,
  PersonIcon,
  ResumeIcon,
  SignOutIcon,
  SlidersIcon,
  SwapIcon,
} from "../ui/icons.tsx";
import type { MenuAction, Profile } from "../ui/MenuItems.tsx";
import { initialOf } from "../ui/tiles.tsx";
import type { WindowView } from "./view.ts";

/** The name part of the e-mail, as words: "ada.lovelace@…" is Ada Lovelace. A profile kept on this computer has none. */
export function displayName(owner: Owner | null | undefined): string | null {
  if (!owner?.signedIn) return null;
  const words = (owner.email?.split("@")[0] ?? "")
    .split(/[._-]+/)
    .filter(Boolean)
    .map(capitalised);
  return words.join(" ") || owner.email || "You";
}

export const profileOf = (status: Status | null): Profile | undefined => {
  const name = displayName(status?.owner);
  return name ? { name, email: status?.owner?.email ?? null } : undefined;
};

/** The account's face: its first letter when signed in, else a person. */
export function AccountFace({ status }: { status: Status | null }) {
  const name = displayName(status?.owner);
  return name ? (
    <span class="acct-face" translate={false}>
      {initialOf(name)}
    </span>
  ) : (
    <PersonIcon />
  );
}

export type PauseItem = MenuAction & { id: "pause" | "resume" };

/** Pause while the machine serves; resume when it is paired but not running. */
export function pauseItem(view: WindowView): PauseItem | null {
  const { status, onReconnect, busy } = view.props;
  if (!status?.paired) return null;
  if (status.running)
    return {
      id: "pause",
      label: "Pause",
      icon: <PauseIcon />,
      disabled: busy,
      onPick: (opener) => view.confirm({ kind: "pause", opener }),
    };
  const resume = () => {
    view.toast("Reconnecting this computer.");
    void onReconnect();
  };
  return { id: "resume", label: "Resume", icon: <ResumeIcon />, disabled: busy, onPick: resume };
}

export function accountMenu(view: WindowView): MenuAction[] {
  const { status, busy, onboarding, onSignInKorvi, onSwitchKorvi, onSignOutKorvi } = view.props;
  const signedIn = !!status?.owner?.signedIn;
  const settings = (section?: "appearance" | "profile") => () => {
    view.show("settings");
    if (section) view.go({ set: { settingsSection: section, sectionOpen: true } });
  };
  const pause = pauseItem(view);
  const items: (MenuAction | false | null | undefined)[] = [
    { id: "settings", label: "Settings", section: "App", icon: <GearIcon />, onPick: settings() },
    { id: "appearance", label: "Appearance", icon: <SlidersIcon />, onPick: settings("appearance") },
    {
      id: "tour",
      label: "Take the tour",
      icon: <CompassIcon />,
      onPick: () => {
        view.show("status");
        view.tour.take();
      },
    },
    // Also here: the everyday Home's own row offers an update in its place.
    pause && { ...pause, rule: true },
    onboarding && { id: "onboarding", label: "Start onboarding", onPick: onboarding.onReplay },
    signedIn && {
      id: "profile",
      label: "Profile",
      section: "Account",
      icon: <PersonIcon />,
      onPick: settings("profile"),
    },
    !signedIn &&
      onSignInKorvi && {
        id: "sign-in",
        label: "Sign in to Korvi",
        section: "Account",
        icon: <PersonIcon />,
        disabled: busy,
        onPick: onSignInKorvi,
      },
    signedIn &&
      onSwitchKorvi && {
        id: "switch",
        label: "Switch account",
        icon: <SwapIcon />,
        disabled: busy,
        onPick: onSwitchKorvi,
      },
    signedIn &&
      onSignOutKorvi && {
        id: "sign-out",
        label: "Sign out",
        icon: <SignOutIcon />,
        disabled: busy,
        onPick: onSignOutKorvi,
      },
  ];
  return items.filter((item): item is MenuAction => !!item);
}
