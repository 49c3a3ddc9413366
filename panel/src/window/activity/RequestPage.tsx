// One decided request: what was asked, what was answered, and the rule that now stands for it.
import type { ActivityEntry } from "../../lib/activity.ts";
import { whenText } from "../../lib/times.ts";
import { activityLine } from "../../lib/toolWords.ts";
import { OnlyYouNote } from "../../permissions/BrowserCard.tsx";
import { bucketChoices } from "../../permissions/levels.ts";
import { GroupTile } from "../../permissions/parts.tsx";
import { SegmentedChoice } from "../../ui/SegmentedChoice.tsx";
import { ToolKindIcon } from "../../ui/ToolKindIcon.tsx";
import { BackButton, HeadBar } from "../heads.tsx";

import { PageGroup, PageRow } from "../settings/parts.tsx";
import type { WindowView } from "../view.ts";
import { answeredFacts, askedFacts, type Fact, isDenied, ruleOf } from "./rules.ts";
import "./RequestPage.css";

export function RequestHeader({ view }: { view: WindowView }) {
  const entry = view.nav.openRequest;
  if (!entry) return null;
  return (
    <div class="head-page">
      <HeadBar
        back={<BackButton label="Activity" onBack={() => view.go({ set: { openRequest: null } })} />}
        band="Request"
      />
      <div class="run-ask-head" data-denied={isDenied(entry) || undefined}>
        <span class="run-ask-icon" aria-hidden="true">
          <ToolKindIcon summary={entry.summary} />
        </span>
        <span class="run-ask-words">
          <h1 class="run-ask-title">{activityLine(entry.summary)}</h1>
          <p class="run-ask-line">
            {isDenied(entry) ? "Denied" : "Allowed"}
            {entry.at && ` · ${whenText(entry.at)}`}
          </p>
        </span>
      </div>
    </div>
  );
}

/** Short facts stand on the right; the rest get a line of their own. */
function FactRow({ fact: { label, value, literal }, short }: { fact: Fact; short: boolean }) {
  const said = literal ? <code translate={false}>{value}</code> : value;
  return short ? <PageRow name={label} value={said} /> : <PageRow name={label} line={said} />;
}

function RuleRow({ view, entry }: { view: WindowView; entry: ActivityEntry }) {
  const rule = ruleOf(entry, view.props.status?.policy);
  if (!rule) return null;
  const words = <span translate={rule.said !== entry.tool}>{rule.said}</span>;
  return (
    <>
      <PageGroup
        title="The rule it fell under"
        note="It is the machine's rule from here on, and not a second verdict on what already happened: this request stays in the record either way."
      >
        <li class="page-row run-rule">
          <GroupTile said={rule.said} />
          <span class="page-name">{isDenied(entry) ? <s>{words}</s> : words}</span>
          <span class="run-rule-choice">
            <SegmentedChoice
              value={rule.bucket}
              options={bucketChoices}
              label={rule.said}
              disabled={view.props.busy}
              onPick={(level) => view.props.onSetTools(rule.tools, level)}
            />
          </span>
        </li>
      </PageGroup>
      <OnlyYouNote grant={view.props.status?.policy ?? null} />
    </>
  );
}

export function RequestPage({ view }: { view: WindowView }) {
  const entry = view.nav.openRequest;
  if (!entry) return null;
  return (
    <div class="page-stack run-ask">
      <PageGroup title="What was asked">
        {askedFacts(entry).map((fact) => (
          <FactRow key={fact.label} fact={fact} short={false} />
        ))}
      </PageGroup>
      <PageGroup title="What was answered">
        {answeredFacts(entry).map((fact) => (
          <FactRow key={fact.label} fact={fact} short={fact.label === "Answer" || fact.label === "Run"} />
        ))}
      </PageGroup>
      <RuleRow view={view} entry={entry} />
    </div>
  );
}
