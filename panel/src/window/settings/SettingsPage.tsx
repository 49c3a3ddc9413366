// Settings: the list of sections with the window's own rows, and the page of the section that is open.
import { useState } from "preact/hooks";
import { currentLanguageName, useLanguage } from "../../i18n/languages.ts";
import { useHeaderColour } from "../../lib/stores.ts";
import { SettingsIndex, SettingsRow } from "../../settings/SettingsIndex.tsx";
import type { SettingsKey } from "../../settings/sections.ts";
import { SettingsHero } from "../../ui/heroes.tsx";
import { settingsPaths as paths } from "../../ui/icons.tsx";
import { displayName } from "../account.tsx";
import { badgesValue, openBadges } from "../badges.tsx";
import { useCopiedInvite } from "../hooks.ts";
import { accountSite } from "../model.ts";
import { SignOutSheet } from "../SignOutSheet.tsx";
import type { WindowView } from "../view.ts";
import { Face, SectionHero } from "./parts.tsx";
import { gatesOf, sectionGroups, shownSection, thisVersion, updateRow } from "./rules.ts";
import { sectionPages } from "./sections.tsx";

const built = new Set(Object.keys(sectionPages) as SettingsKey[]);

function InviteRow({ view }: { view: WindowView }) {
  const [copied, copy] = useCopiedInvite(view.copyInvite);
  return (
    <SettingsRow
      page="invite"
      icon={paths.invite}
      name="Invite a friend"
      value={copied ? "Copied" : "Copy invite"}
      onPick={copy}
    />
  );
}

function ListHero({ view }: { view: WindowView }) {
  const { status, onSignInKorvi } = view.props;
  const owner = status?.owner;
  const name = displayName(owner);
  const open = () => view.go({ set: { settingsSection: "profile", sectionOpen: true } });
  return (
    <div class="acct-hero">
      <SettingsHero
        face={<Face name={name} />}
        name={name ?? "Sign in to Korvi"}
        literal={!!name}
        line={name ? owner?.email : null}
      >
        {name ? (
          <button type="button" class="btn" onClick={open}>
            Account
          </button>
        ) : (
          onSignInKorvi && (
            <button type="button" class="btn btn-go" onClick={onSignInKorvi}>
              Sign In
            </button>
          )
        )}
      </SettingsHero>
    </div>
  );
}

function SettingsList({ view, onSignOut }: { view: WindowView; onSignOut: () => void }) {
  const { props } = view;
  const colour = useHeaderColour();
  const language = currentLanguageName(useLanguage());
  const gates = gatesOf(props);
  const groups = sectionGroups({ gates, status: props.status, colour, language, lending: props.lending }, built);
  const update = updateRow({ ...props, appVersion: thisVersion(props) });
  const onOpen = (page: SettingsKey) =>
    view.go({ set: { settingsSection: page, sectionOpen: true, openService: null } });
  const extra: Record<string, preact.ComponentChildren> = {
    "This computer": (
      <SettingsRow
        page="update"
        icon={paths.download}
        name="Software update"
        value={update.value}
        attention={update.attention}
        disabled={update.disabled}
        onPick={view.openUpdate}
      />
    ),
    Korvi: (
      <>
        {/* The badges row takes its place where there are badges. */}
        {gates.signedIn && !view.model.badges && (
          <SettingsRow
            page="site"
            icon={paths.person}
            name="Your account"
            value="↗"
            onPick={() => props.onOpenListing(`${accountSite(props.status)}/account`)}
          />
        )}
        {view.model.badges && (
          <SettingsRow
            page="badges"
            icon={paths.badge}
            name="Badges"
            value={badgesValue(view.model.badges)}
            onPick={openBadges(view)}
          />
        )}
        <InviteRow view={view} />
        {gates.signedIn && props.onSignOutKorvi && (
          <SettingsRow
            icon={paths.out}
            name="Sign out"
            className="is-out"
            danger
            disabled={props.busy}
            onPick={onSignOut}
          />
        )}
      </>
    ),
  };
  return (
    <div class="page-stack g-list">
      <ListHero view={view} />
      {groups.map(({ title, rows }) => (
        <SettingsIndex key={title} title={title} rows={rows} onOpen={onOpen}>
          {extra[title]}
        </SettingsIndex>
      ))}
    </div>
  );
}

/** The Settings page: its list, or the open section's page. */
export function SettingsPage({ view }: { view: WindowView }) {
  const [signingOut, setSigningOut] = useState(false);
  const { nav, props } = view;
  const onSignOut = () => setSigningOut(true);
  const section = shownSection(nav.settingsSection, gatesOf(props));
  const Section = sectionPages[section];
  const page = !nav.sectionOpen ? (
    <SettingsList view={view} onSignOut={onSignOut} />
  ) : Section ? (
    <Section view={view} onSignOut={onSignOut} />
  ) : (
    <div class="page-stack">
      <SectionHero section={section} />
    </div>
  );
  return (
    <>
      {page}
      {signingOut && props.onSignOutKorvi && (
        <SignOutSheet
          email={props.status?.owner?.email}
          busy={props.busy}
          onSignOut={props.onSignOutKorvi}
          onClose={() => setSigningOut(false)}
        />
      )}
    </>
  );
}
