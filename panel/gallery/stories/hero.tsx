import type { ComponentChildren } from "preact";
import { useEffect, useRef } from "preact/hooks";
import { AiWallet, type WalletCard } from "../../src/home/hero/AiWallet.tsx";
import { BootScreen, HomeWaitRows } from "../../src/home/hero/BootScreen.tsx";
import { CountUp } from "../../src/home/hero/CountUp.tsx";
import type { HeroAi } from "../../src/home/hero/heroModel.ts";
import { MascotGlyph } from "../../src/home/hero/MascotGlyph.tsx";
import { PokeTile } from "../../src/home/hero/PokeTile.tsx";
import { ScreenshotStrip } from "../../src/home/hero/ScreenshotStrip.tsx";
import { StatusHero, type StatusHeroProps } from "../../src/home/hero/StatusHero.tsx";
import { UsedLeftFlip } from "../../src/home/hero/UsedLeftFlip.tsx";
import { WeekRingHero } from "../../src/home/hero/WeekRingHero.tsx";
import type { Stories } from "../stories.ts";

const none = () => {};
const inHours = (hours: number) => Math.round(Date.now() / 1000 + hours * 3600);
const week = (used: number, resetsIn = 30) => ({
  windows: [{ id: "week", kind: "weekly", usedPercent: used, resetsAt: inHours(resetsIn) }],
});
const ai = (id: string, name: string, facts: Partial<HeroAi> = {}): HeroAi => ({
  id,
  name,
  installed: true,
  plan: null,
  limits: null,
  updateTo: null,
  ...facts,
});

const three = [
  ai("claude-code", "Claude Code", { plan: "Max plan", limits: week(72, 50) }),
  ai("codex", "Codex", { plan: "Plus", limits: week(38, 3.5) }),
  ai("ollama", "Ollama"),
];
const many = [
  ...three,
  ai("gemini", "Gemini CLI", { plan: "AI Pro", limits: week(15, 90) }),
  ai("cursor-agent", "Cursor Agent", { limits: week(55, 20) }),
  ai("claude-code@work", "Claude Code for the Northern Research Office", {
    plan: "Team Premium",
    limits: week(91, 0.4),
  }),
];
const tasks = { "claude-code": 14, codex: 6, ollama: 1, gemini: 2 };
const shares = {
  "claude-code": [
    { app: "Fieldnotes", icon: null, ms: 5_400_000 },
    { app: "Tarnel", icon: null, ms: 2_100_000 },
    { app: "Other", icon: null, ms: 300_000 },
  ],
};

const hero = (facts: Partial<StatusHeroProps> = {}) => (
  <Page>
    <StatusHero
      week={{ total: 7_860_000, runs: 21 }}
      ais={three}
      tasks={tasks}
      onOpen={none}
      mark="ready"
      stateText="Ready"
      ok
      reason="Apps can use the AI on this machine while it is awake."
      fix={null}
      onFix={none}
      runs={[]}
      onGetMore={none}
      shares={shares}
      onSeeRuns={none}
      {...facts}
    />
  </Page>
);

function Page({ children }: { children: ComponentChildren }) {
  return <div style={{ width: "400px", height: "740px", overflow: "auto", padding: "20px" }}>{children}</div>;
}

/** Presses the front card once, to show the focused panel. */
function Focused({ children }: { children: ComponentChildren }) {
  const box = useRef<HTMLDivElement>(null);
  useEffect(() => box.current?.querySelector<HTMLElement>(".deck-card.is-front")?.click(), []);
  return <div ref={box}>{children}</div>;
}

/** Points at the outermost ring, to show the disc's figures. */
function Pointed({ children }: { children: ComponentChildren }) {
  const box = useRef<HTMLDivElement>(null);
  useEffect(() => void box.current?.querySelector(".nx-ring")?.dispatchEvent(new PointerEvent("pointerenter")), []);
  return <div ref={box}>{children}</div>;
}

const cards: WalletCard[] = [
  { id: "claude-code", name: "Claude Code", plan: "Max", left: 28, resets: inHours(50), tasks: 14, warn: false },
  { id: "codex", name: "Codex", plan: "Plus", left: 62, resets: inHours(3.5), tasks: 6, warn: false },
  { id: "ollama", name: "Ollama", plan: null, left: null, resets: null, tasks: 1, warn: false },
  { id: "gemini", name: "Gemini CLI", plan: "AI Pro", left: 85, resets: inHours(90), tasks: 2, warn: false },
];

const shot = (hue: number, margin: number) =>
  `data:image/svg+xml,${encodeURIComponent(
    `<svg xmlns="http://www.w3.org/2000/svg" width="960" height="640"><rect width="960" height="640" fill="#fff"/><rect width="${960 - margin}" height="${640 - margin / 2}" fill="hsl(${hue} 45% 92%)"/><rect x="40" y="40" width="220" height="${560 - margin / 2}" rx="16" fill="hsl(${hue} 40% 80%)"/><rect x="300" y="40" width="${600 - margin}" height="80" rx="16" fill="hsl(${hue} 55% 60%)"/><rect x="300" y="160" width="${600 - margin}" height="${440 - margin / 2}" rx="16" fill="hsl(${hue} 30% 98%)"/></svg>`,
  )}`;
const shots = [shot(220, 120), shot(150, 0), shot(20, 60)];

export default {
  medal: () => hero({ ring: true }),
  "medal-pointed": () => <Pointed>{hero({ ring: true })}</Pointed>,
  "medal-many": () => hero({ ring: true, ais: many, tasks }),
  "medal-many-pointed": () => <Pointed>{hero({ ring: true, ais: many, tasks })}</Pointed>,
  "medal-empty": () =>
    hero({ ring: true, ais: [ai("ollama", "Ollama")], week: { total: 0, runs: 0 }, tasks: {}, shares: {} }),
  "medal-paused": () =>
    hero({
      ring: true,
      ok: false,
      mark: "paused",
      stateText: "Paused",
      reason: "Apps use their own plan until you resume.",
      action: { label: "Resume", run: none },
    }),
  plain: () =>
    hero({ ais: [], week: { total: 3_000_000, runs: 3 }, mark: "attention", stateText: "No AI yet", ok: false }),
  deck: () => hero({ wallet: true, runs: [{}], onUsage: none }),
  "deck-focused": () => <Focused>{hero({ wallet: true })}</Focused>,
  "deck-fix": () =>
    hero({
      wallet: true,
      ok: false,
      mark: "attention",
      stateText: "Needs you",
      reason:
        "Codex is signed out. Apps that ask for it get Claude Code meanwhile, for as long as it stays signed out.",
      fix: { runtime: "codex", said: "Sign in to Codex" },
    }),
  "deck-long": () => hero({ wallet: true, ais: many }),
  wallet: () => (
    <Page>
      <AiWallet cards={cards} lead="claude-code" onOpen={none} shares={shares} onSeeRuns={none} />
    </Page>
  ),
  "wallet-direct": () => (
    <Page>
      <AiWallet direct cards={cards.slice(0, 3)} lead="claude-code" onOpen={none} />
    </Page>
  ),
  "wallet-focused-empty": () => (
    <Page>
      <Focused>
        <AiWallet cards={cards.slice(1, 2)} lead="codex" onOpen={none} />
      </Focused>
    </Page>
  ),
  "wallet-warned": () => (
    <Page>
      <AiWallet
        cards={[
          ...cards.slice(0, 2),
          {
            id: "devin",
            name: "Devin for the Analytical Engines Company",
            plan: "Team",
            left: null,
            resets: null,
            tasks: 0,
            warn: true,
            warnWord: "Signed out",
            warnSub:
              "Devin is signed out, and it is the only AI this machine has for the apps that ask for it by name.",
          },
        ]}
        lead="claude-code"
        onOpen={none}
      />
    </Page>
  ),
  "week-ring": () => (
    <Page>
      <WeekRingHero
        week={{ total: 7_860_000, runs: 21 }}
        ais={[...three, ai("gemini", "Gemini CLI", { installed: false })]}
        tasks={tasks}
        onOpen={none}
      />
    </Page>
  ),
  "week-ring-empty": () => (
    <Page>
      <WeekRingHero week={{ total: 0, runs: 0 }} ais={[ai("ollama", "Ollama")]} tasks={{}} onOpen={none} />
    </Page>
  ),
  tiles: () => (
    <div class="gallery-shelf" style={{ width: "400px" }}>
      <PokeTile kind="ready" />
      <PokeTile kind="paused" />
      <PokeTile kind="attention" />
      <PokeTile kind="thinking" cheer />
      <span class="kovi-tile" style={{ width: "128px", height: "128px", borderRadius: "32px" }}>
        <span class="kovi-slot" style={{ width: "88px", height: "88px" }}>
          <MascotGlyph />
        </span>
      </span>
      <UsedLeftFlip>
        <b style={{ fontSize: "28px" }}>
          <CountUp to={72} suffix="%" />
        </b>
      </UsedLeftFlip>
    </div>
  ),
  boot: () => (
    <div style={{ width: "400px", height: "740px" }}>
      <BootScreen />
    </div>
  ),
  wait: () => (
    <Page>
      <HomeWaitRows />
    </Page>
  ),
  shots: () => (
    <div style={{ width: "400px", paddingTop: "20px" }}>
      <ScreenshotStrip srcs={shots} />
    </div>
  ),
  "shots-deck": () => (
    <div style={{ width: "400px", paddingTop: "20px" }}>
      <ScreenshotStrip srcs={shots} deck />
    </div>
  ),
} satisfies Stories;
