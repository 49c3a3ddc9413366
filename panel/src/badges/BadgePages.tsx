// The badges page, with every badge by its group, and one badge's own page.

import { classes } from "../lib/classes.ts";
import { madeOnce } from "../lib/madeOnce.ts";
import { type Badge, type BadgeKind, earnedCount, latestEarned } from "./badges.ts";
import { Medal } from "./Medal.tsx";
import { lookOf, paletteOf } from "./palettes.ts";
import "./badges.css";

const groups: readonly [BadgeKind, string][] = [
  ["milestones", "Milestones"],
  ["collectables", "Collectables"],
  ["challenges", "Challenges"],
];

/** A first-task badge is named after its AI, which a translator must leave as it stands. */
function Name({ badge }: { badge: Badge }) {
  return <span translate={badge.ai ? false : undefined}>{badge.name}</span>;
}

function About({ badge }: { badge: Badge }) {
  if (!badge.ai || !badge.about.startsWith(badge.ai)) return <>{badge.about}</>;
  return (
    <>
      <span translate={false}>{badge.ai}</span>
      {badge.about.slice(badge.ai.length)}
    </>
  );
}

function Bar({ share }: { share: number }) {
  return (
    <span class="bdg-bar" aria-hidden="true">
      <span style={{ width: `${Math.min(1, Math.max(0, share)) * 100}%` }} />
    </span>
  );
}

interface GridProps {
  badges: readonly Badge[];
  onOpen: (id: string) => void;
}

export function BadgeGrid({ badges, onOpen }: GridProps) {
  const earned = earnedCount(badges);
  return (
    <div class="bdg-page">
      <section class="bdg-sum">
        <span class="bdg-fan" aria-hidden="true">
          {latestEarned(badges).map((badge) => (
            <Medal key={badge.id} badge={badge} size="s" />
          ))}
        </span>
        <p class="bdg-count">
          <b>{earned}</b> <span>{`of ${badges.length} earned`}</span>
        </p>
        <Bar share={badges.length ? earned / badges.length : 0} />
      </section>
      {groups.map(([kind, title]) => {
        const own = badges.filter((badge) => badge.kind === kind);
        if (own.length === 0) return null;
        return (
          <section key={kind} class="bdg-group" aria-labelledby={`bdg-${kind}`}>
            <div class="bdg-group-head">
              <h2 id={`bdg-${kind}`}>{title}</h2>
              <span class="bdg-tally">
                {earnedCount(own)}/{own.length}
              </span>
            </div>
            <ul class="bdg-grid">
              {own.map((badge) => (
                <li key={badge.id}>
                  <button
                    type="button"
                    class={classes("bdg-cell", !badge.earned && "is-locked")}
                    onClick={() => onOpen(badge.id)}
                  >
                    <Medal badge={badge} size="s" />
                    <Name badge={badge} /> {badge.earned && <span class="vh">Earned</span>}
                  </button>
                </li>
              ))}
            </ul>
          </section>
        );
      })}
    </div>
  );
}

const earnedDate = madeOnce(
  () => new Intl.DateTimeFormat("en-GB", { day: "numeric", month: "short", year: "numeric" }),
);

function Standing({ badge }: { badge: Badge }) {
  const { earned, at, have, need, unit } = badge;
  if (earned) {
    const when = at === null || Number.isNaN(Date.parse(at)) ? null : earnedDate().format(new Date(at));
    return <p class="bdg-when">{when ? `Earned ${when}` : "Earned"}</p>;
  }
  if (need <= 1) return <p class="bdg-when">Not yet</p>;
  return (
    <div class="bdg-progress">
      <Bar share={have / need} />
      <p class="bdg-when">
        {have} of {need} {unit}
      </p>
    </div>
  );
}

export function BadgeDetail({ badge }: { badge: Badge }) {
  const look = lookOf(badge);
  return (
    <div class="bdg-page bdg-detail">
      <div class="bdg-stage" data-look={look} style={{ "--tint": paletteOf(look).frame[1] }}>
        <Medal badge={badge} size="l" />
      </div>
      <h2 class="fr-title fr-title-sm">
        <Name badge={badge} />
      </h2>
      <p class="bdg-about fr-lede">
        <About badge={badge} />
      </p>
      <Standing badge={badge} />
    </div>
  );
}
