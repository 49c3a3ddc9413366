// The rows of a pop-up menu: plain, or under the person's profile.
import { type ComponentChildren, Fragment } from "preact";
import { classes } from "../lib/classes.ts";
import { ChevronRightIcon } from "./icons.tsx";
import { initialOf } from "./tiles.tsx";

export interface MenuAction {
  id: string;
  label: string;
  icon?: ComponentChildren;
  section?: string;
  rule?: boolean;
  danger?: boolean;
  disabled?: boolean;
  onPick: (trigger: HTMLElement | null) => void;
}

export interface Profile {
  avatar?: string | null;
  name: string;
  email?: string | null;
}

interface Props {
  actions: readonly MenuAction[];
  choose: (action: MenuAction) => void;
}

const item = (action: MenuAction | undefined, choose: Props["choose"]) =>
  ({
    type: "button",
    role: "menuitem",
    disabled: !action || action.disabled,
    onClick: () => action && choose(action),
  }) as const;

export function PlainItems({ actions, choose }: Props) {
  return actions.map((action, at) => (
    <Fragment key={action.id}>
      {action.section && (
        <div class={classes("pick-head", at > 0 && "pick-head-rule")} role="presentation">
          {action.section}
        </div>
      )}
      <button
        {...item(action, choose)}
        class={classes("pick-item", action.danger && "pick-item-danger", action.rule && "pick-item-rule")}
      >
        <span class="pick-glyph" aria-hidden="true">
          {action.icon}
        </span>
        {action.label}
      </button>
    </Fragment>
  ));
}

function grouped(actions: readonly MenuAction[]): MenuAction[][] {
  const groups: MenuAction[][] = [];
  let key = "";
  for (const action of actions.filter(({ id }) => id !== "profile" && id !== "sign-out")) {
    const before = key;
    key = (action.section ?? key) + (action.rule ? `+${action.id}` : "");
    if (key !== before || groups.length === 0) groups.push([]);
    groups.at(-1)?.push(action);
  }
  const signOut = actions.find(({ id }) => id === "sign-out");
  if (signOut) groups.push([...(groups.pop() ?? []), { ...signOut, danger: true }]);
  return groups;
}

export function ProfileItems({ profile, actions, choose }: Props & { profile: Profile }) {
  const me = actions.find(({ id }) => id === "profile");
  return (
    <>
      <button {...item(me, choose)} class="pick-item ms-mi-me" translate={false}>
        <span class="ms-mi-pic" aria-hidden="true">
          {profile.avatar ? <img src={profile.avatar} alt="" /> : initialOf(profile.name)}
        </span>
        <span class="ms-mi-who">
          <b>{profile.name}</b>
          {profile.email && <small>{profile.email}</small>}
        </span>
        {me && <ChevronRightIcon />}
      </button>
      {grouped(actions).map((group) => (
        // biome-ignore lint/a11y/useSemanticElements: a menu's group is no form
        <div key={group[0]?.id} class="ms-mi-group" role="group">
          {group.map((action) => (
            <button
              key={action.id}
              {...item(action, choose)}
              class={classes("pick-item ms-mi", action.danger && "ms-mi-no")}
            >
              <span class="ms-mi-ico" aria-hidden="true">
                {action.icon}
              </span>
              <span class="ms-mi-label">{action.label}</span>
            </button>
          ))}
        </div>
      ))}
    </>
  );
}
