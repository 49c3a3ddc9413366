// A paired app's later tabs: what it did here, and what it may do.
import { hasFeature } from "../../lib/machine.ts";
import { type SectionFrame, SharedChats } from "../../passport/SharedChats.tsx";
import { OnlyYouNote } from "../../permissions/BrowserCard.tsx";
import { GrantCard } from "../../permissions/GrantCard.tsx";
import { BlankState } from "../../ui/BlankState.tsx";
import { HistoryIcon } from "../../ui/icons.tsx";
import { BackButton } from "../heads.tsx";
import type { WindowApp } from "../model.ts";
import { PageGroup, SwitchRow } from "../settings/parts.tsx";
import type { WindowView } from "../view.ts";
import { RunDays } from "./RunRows.tsx";
import "./AppTabs.css";
import { chatSwitches, sharesPassport } from "./rules.ts";

interface Props {
  view: WindowView;
  app: Pick<WindowApp, "id" | "name">;
}

/** On a later tab the way back leads to the app's Overview, under the app's name. */
export function AppTabBack({ view, app }: Props) {
  return <BackButton label={app.name} literal onBack={() => view.go({ set: { appTab: "overview" } })} />;
}

export function AppActivityTab({ view, app }: Props) {
  const runs = view.model.runs.filter(({ appId }) => appId === app.id);
  return (
    <div class="page-stack run-tab">
      <h2 class="run-tab-title">Activity</h2>
      {runs.length > 0 ? (
        <RunDays view={view} runs={runs} ofOneApp />
      ) : (
        <BlankState
          icon={<HistoryIcon />}
          title="Nothing yet"
          body={`When ${app.name} uses your AI, it shows up here.`}
        />
      )}
    </div>
  );
}

/** What apps may do on this computer, under a heading that names whose page it is on. */
export function MayDoGroup({ view, title }: { view: WindowView; title: string }) {
  const { props } = view;
  const policy = props.status?.policy ?? null;
  return (
    <PageGroup title={title} card={false}>
      <GrantCard
        grant={policy}
        busy={props.busy}
        onSetTools={props.onSetTools}
        onPickRoot={props.onPickRoot}
        roots={false}
        pick
        quiet
      />
      <OnlyYouNote grant={policy} />
    </PageGroup>
  );
}

const SharedGroup: SectionFrame = ({ title, children }) => (
  <PageGroup title={title} card={false}>
    {children}
  </PageGroup>
);

export function AppPermissionsTab({ view, app }: Props) {
  const { props } = view;
  const policy = props.status?.policy ?? null;
  const chats = chatSwitches(policy, app.id);
  // Undefined while the passport keeps no threads, so there is nothing to share.
  const shares = props.threadShares?.filter((share) => share.app === app.id);
  return (
    <div class="page-stack run-tab">
      <h2 class="run-tab-title">Permissions</h2>
      <MayDoGroup view={view} title={`What ${app.name} may do here`} />
      {hasFeature(props.status, "passport") && (
        <PageGroup
          title="Your passport"
          note={`${app.name} starts each run knowing your About you pages. Never what you know about other people.`}
        >
          <SwitchRow
            name="Share About you"
            on={sharesPassport(policy, app.id)}
            disabled={props.busy}
            onSet={(on) => props.onSetPassport(app.id, on)}
          />
        </PageGroup>
      )}
      {chats && (
        <PageGroup title="Your chats" note="Claude Code and Codex, in the folders you allow.">
          {chats.map(({ name, on, access }) => (
            <SwitchRow
              key={name}
              name={name}
              on={on}
              disabled={props.busy}
              onSet={() => props.onSetChats(app.id, access)}
            />
          ))}
        </PageGroup>
      )}
      {shares && (
        <SharedChats
          shares={shares}
          chats={props.chats}
          busy={props.busy}
          onShare={(thread, access) => void props.onShareThread(thread, app.id, access)}
          frame={SharedGroup}
        />
      )}
    </div>
  );
}
