import type { ComponentChildren } from "preact";
import { useEffect, useRef } from "preact/hooks";
import type { TokenUsage, UsageDay } from "../../src/lib/chats.ts";
import { CleanBar, CleanPage } from "../../src/ui/cleanParts.tsx";
import { TokenLine } from "../../src/usage/TokenLine.tsx";
import { UsageView, type UsageViewProps } from "../../src/usage/UsageView.tsx";
import type { UsagePlan } from "../../src/usage/usage.ts";
import { WeekCard } from "../../src/usage/WeekCard.tsx";
import type { Stories } from "../stories.ts";
import { Pressed } from "./model-catalogue.tsx";

/** The same numbers at every showing: a small generator from a fixed seed. */
function wobble(seed: number) {
  let state = seed;
  return () => {
    state = (state * 1_103_515_245 + 12_345) % 2_147_483_648;
    return state / 2_147_483_648;
  };
}

const isoDay = (daysBack: number) => {
  const date = new Date();
  date.setDate(date.getDate() - daysBack);
  return `${date.getFullYear()}-${String(date.getMonth() + 1).padStart(2, "0")}-${String(date.getDate()).padStart(2, "0")}`;
};

const usage = (scale: number, next: () => number, cost?: number): TokenUsage => ({
  input: Math.round(scale * 40_000 * next()),
  output: Math.round(scale * 18_000 * next()),
  cacheRead: Math.round(scale * 900_000 * next()),
  cacheWrite: Math.round(scale * 60_000 * next()),
  turns: Math.round(scale * 30 * next()) + 1,
  cost,
});

/** 90 days, today last. Codex gives its own cost on every third day; the other days are priced here. */
function sampleDays(): UsageDay[] {
  const next = wobble(7);
  return Array.from({ length: 90 }, (_, at) => {
    const back = 89 - at;
    const quiet = back % 7 === 5 || back % 7 === 6;
    const scale = quiet ? 0.15 : 0.6 + next();
    const codexCost = back % 3 === 0 ? Math.round(scale * 240 * next()) / 100 : undefined;
    const claude = usage(scale, next);
    const codex = usage(scale * 0.5, next, codexCost);
    const apps =
      back % 4 === 0
        ? undefined
        : {
            pellary: { ...usage(scale * 0.35, next), turns: Math.round(8 * scale) },
            tarnel: { ...usage(scale * 0.12, next), turns: Math.round(3 * scale) },
          };
    return { day: isoDay(back), byRuntime: { "claude-code": claude, codex }, byApp: apps };
  });
}

const days = sampleDays();
const soon = (minutes: number) => Date.now() / 1000 + minutes * 60;

const plans: UsagePlan[] = [
  {
    id: "claude-code",
    displayName: "Claude Code",
    limits: {
      windows: [
        { id: "five-hour", label: "5-hour window", usedPercent: 34, resetsAt: soon(128) },
        { id: "weekly", kind: "weekly", label: "This week", usedPercent: 91.6, resetsAt: soon(3 * 1440 + 200) },
      ],
    },
  },
  {
    id: "codex",
    displayName: "Codex",
    limits: {
      windows: [{ id: "weekly", kind: "weekly", label: "This week", usedPercent: 40, resetsAt: soon(5 * 1440) }],
    },
  },
];

const base: UsageViewProps = { days, plans, appNames: { pellary: "Pellary", tarnel: "Tarnel" } };

/** Scrolls the page to its end once drawn, to show the limits at the foot. */
function AtEnd({ children }: { children: ComponentChildren }) {
  const room = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const timer = setTimeout(() => {
      for (const scroller of room.current?.querySelectorAll(".ce-scroll, .body") ?? []) scroller.scrollTop = 1e5;
    }, 1000);
    return () => clearTimeout(timer);
  }, []);
  return (
    <div ref={room} style={{ display: "contents" }}>
      {children}
    </div>
  );
}

const Clean = ({ more = {}, names = [] }: { more?: Partial<UsageViewProps>; names?: string[] }) => (
  <Pressed names={names}>
    <div class="app" data-clean-ui="">
      <CleanPage className="us-page" bar={<CleanBar onBack={() => {}} title="Usage" />}>
        <UsageView {...base} clean {...more} />
      </CleanPage>
    </div>
  </Pressed>
);

const Plain = ({ more = {}, names = [] }: { more?: Partial<UsageViewProps>; names?: string[] }) => (
  <Pressed names={names}>
    <div class="app" data-clean-ui="">
      <div class="body">
        <div class="screens">
          <div class="screen">
            <UsageView {...base} {...more} />
          </div>
        </div>
      </div>
    </div>
  </Pressed>
);

const column = { display: "flex", flexDirection: "column", gap: "16px", padding: "20px" } as const;

const Shelf = ({ children }: { children: ComponentChildren }) => (
  <div class="app" data-clean-ui="">
    <div style={column}>{children}</div>
  </div>
);

const week = {
  total: (3 * 60 + 25) * 60_000,
  days: [40, 0, 75, 20, 0, 35, 35].map((minutes) => minutes * 60_000),
  runs: 14,
  actions: 212,
  blocked: 3,
  failed: 1,
};

const stories: Stories = {
  "clean-week": () => <Clean />,
  "clean-week-end": () => (
    <AtEnd>
      <Clean />
    </AtEnd>
  ),
  "clean-today": () => <Clean names={["Today"]} />,
  "clean-month": () => <Clean names={["30 days"]} />,
  "clean-quarter": () => <Clean names={["90 days"]} />,
  "clean-tokens": () => <Clean names={["Tokens"]} />,
  "clean-one-ai": () => <Clean more={{ only: "claude-code" }} />,
  "clean-without-apps": () => <Clean more={{ days: days.map(({ byApp: _, ...day }) => day) }} />,
  "clean-counting": () => <Clean more={{ days: null }} />,
  "clean-empty": () => <Clean more={{ days: [], plans: [] }} />,
  "plain-week": () => <Plain />,
  "plain-week-end": () => (
    <AtEnd>
      <Plain />
    </AtEnd>
  ),
  "plain-today": () => <Plain names={["Today"]} />,
  "plain-quarter": () => <Plain names={["90 days"]} />,
  "plain-tokens": () => <Plain names={["Tokens"]} />,
  "plain-one-ai": () => <Plain more={{ only: "codex" }} />,
  "plain-counting": () => <Plain more={{ days: null }} />,
  "plain-empty": () => <Plain more={{ days: [], plans: [] }} />,
  "token-line": () => (
    <Shelf>
      <TokenLine tokens={{ days: [120_000, 0, 1_400_000, 860_000, 40_000, 2_300_000, 910_000] }} onOpen={() => {}} />
      <TokenLine tokens={{ days: [0, 0, 0, 0, 0, 0, 0] }} />
    </Shelf>
  ),
  "week-card": () => (
    <Shelf>
      <WeekCard week={week} title="Pellary" />
      <WeekCard
        week={{ total: 20_000, days: [0, 0, 0, 0, 0, 0, 20_000], runs: 1, actions: 0, blocked: 0, failed: 0 }}
      />
    </Shelf>
  ),
};

export default stories;
