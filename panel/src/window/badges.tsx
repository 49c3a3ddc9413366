// The badges in the window: their page and a badge's page with their headers, and the rows that open them.

import { BadgeDetail, BadgeGrid } from "../badges/BadgePages.tsx";
import type { Badge } from "../badges/badges.ts";
import { earnedCount } from "../badges/badges.ts";
import { BackButton, HeadBar } from "./heads.tsx";
import type { WindowView } from "./view.ts";

/** "5 of 33": what the rows that open the badges page say. */
export const badgesValue = (badges: readonly Badge[]) => `${earnedCount(badges)} of ${badges.length}`;

export const openBadges = (view: WindowView) => () => view.go({ set: { badgesOpen: true } });

const openOne = (view: WindowView) => view.model.badges?.find(({ id }) => id === view.nav.openBadge) ?? null;

export function BadgesHeader({ view }: { view: WindowView }) {
  const { nav } = view;
  if (nav.openBadge) {
    const badge = openOne(view);
    const label = nav.badgesOpen ? "Badges" : "Settings";
    return (
      <div class="head-page">
        <HeadBar back={<BackButton label={label} onBack={() => view.go({ set: { openBadge: null } })} />}>
          <h1 class="head-band">
            <span aria-hidden="true">Badge</span>
            <span class="vh" translate={badge?.ai ? false : undefined}>
              {badge?.name ?? "Badge"}
            </span>
          </h1>
        </HeadBar>
      </div>
    );
  }
  return (
    <div class="head-page">
      <HeadBar back={<BackButton label="Settings" onBack={() => view.go({ set: { badgesOpen: false } })} />}>
        <div class="head-main">
          <h1 class="head-title">Badges</h1>
        </div>
      </HeadBar>
    </div>
  );
}

export function BadgesPage({ view }: { view: WindowView }) {
  const badges = view.model.badges ?? [];
  if (view.nav.openBadge) {
    const badge = openOne(view);
    return badge ? <BadgeDetail badge={badge} /> : null;
  }
  return <BadgeGrid badges={badges} onOpen={(id) => view.go({ set: { openBadge: id } })} />;
}
