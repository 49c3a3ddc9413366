import type { ComponentChildren } from "preact";
import { useState } from "preact/hooks";
import { SettingsIndex, SettingsRow } from "../../src/settings/SettingsIndex.tsx";
import { passportSections, settingsSections } from "../../src/settings/sections.ts";
import { builtinCatalogue } from "../../src/store/builtinCatalogue.ts";
import { ConnectedAppSheet } from "../../src/store/ConnectedAppSheet.tsx";
import { kindFact, listingHint, priceFact } from "../../src/store/listingFacts.tsx";
import { AiMark } from "../../src/ui/AiMark.tsx";
import { AppHead } from "../../src/ui/AppHead.tsx";
import { PageHero, SettingsHero } from "../../src/ui/heroes.tsx";
import { SettingsIcon } from "../../src/ui/icons.tsx";
import { type ListOption, ListPicker } from "../../src/ui/ListPicker.tsx";
import { LiveClock } from "../../src/ui/LiveClock.tsx";
import { PickerMenu } from "../../src/ui/PickerMenu.tsx";
import { SegmentedChoice } from "../../src/ui/SegmentedChoice.tsx";
import { sampleApp } from "../samples.ts";
import type { Stories } from "../stories.ts";

const none = () => {};

/** The main window's frame around a page, so that the page scrolls where it will in the window. */
function Window({ children }: { children: ComponentChildren }) {
  return (
    <main class="look-next look-next2 look-next3 look-next4 look-next5" data-tone="white" data-sky="graphite">
      <div class="app" data-clean-ui>
        <div class="body">
          <div class="screens">
            <div class="screen" style={{ display: "flex", flexDirection: "column", gap: "20px" }}>
              {children}
            </div>
          </div>
        </div>
      </div>
    </main>
  );
}

function Row({ name, line, children }: { name: string; line?: string; children: ComponentChildren }) {
  return (
    <div
      style={{
        display: "flex",
        alignItems: "center",
        gap: "12px",
        padding: "10px 14px",
        borderRadius: "14px",
        background: "var(--ms-card)",
        boxShadow: "var(--ms-edge)",
      }}
    >
      <span style={{ flex: 1, minWidth: 0 }}>
        <b style={{ display: "block", fontWeight: 500 }}>{name}</b>
        {line && <small style={{ color: "var(--label-2)" }}>{line}</small>}
      </span>
      {children}
    </div>
  );
}

function Picker({ start, options, label, open: opened = false, disabled }: PickerProps) {
  const [value, setValue] = useState(start);
  const [open, setOpen] = useState(opened);
  return (
    <ListPicker
      value={value}
      options={options}
      label={label}
      open={open}
      onOpen={setOpen}
      onPick={setValue}
      disabled={disabled}
    />
  );
}

interface PickerProps {
  start: string;
  options: ListOption<string>[];
  label: string;
  open?: boolean;
  disabled?: boolean;
}

const models = ["Automatic", "Opus 4.1", "Sonnet 4.5", "Haiku 4.5"].map((said) => ({
  value: said,
  short: said.replace(/ [\d.]+$/, ""),
  said,
}));
const efforts = ["Low", "Medium", "High"].map((said) => ({ value: said, short: said, said }));
const filters: ListOption<string>[] = [
  { value: "all", short: "All chats", said: "All chats", count: 128 },
  { value: "claude", short: "Claude Code", said: "Claude Code", count: 96, depth: 1 },
  { value: "work", short: "Work", said: "claude-code@work.example", count: 12, depth: 2 },
  { value: "codex", short: "Codex", said: "Codex", count: 32, depth: 1 },
];
const long: ListOption<string>[] = Array.from({ length: 24 }, (_, at) => ({
  value: `m${at}`,
  short: at === 3 ? "qwen3-coder-30b-a3b-instruct-q4_K_M-extended-context" : `model-${at}`,
  said: at === 3 ? "qwen3-coder-30b-a3b-instruct-q4_K_M-extended-context (18 GB)" : `Model number ${at}`,
  count: at % 5 === 0 ? `${at + 1} GB` : null,
}));

const levels = [
  { value: "off", label: "Off" },
  { value: "read", label: "Read" },
  { value: "write", label: "Changes" },
];

function Segmented({ start, options, label, disabled }: SegmentedProps) {
  const [value, setValue] = useState(start);
  return <SegmentedChoice value={value} options={options} label={label} disabled={disabled} onPick={setValue} />;
}

interface SegmentedProps {
  start: string;
  options: { value: string; label: string }[];
  label: string;
  disabled?: boolean;
}

const picture = (top: string, bottom: string, width = 960, height = 640) =>
  `data:image/svg+xml,${encodeURIComponent(
    `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 96 64">` +
      `<linearGradient id="g" x2="1" y2="1"><stop stop-color="${top}"/><stop offset="1" stop-color="${bottom}"/></linearGradient>` +
      `<rect width="96" height="64" fill="url(#g)"/><rect x="8" y="8" width="80" height="8" rx="2" fill="#fff" opacity=".7"/>` +
      `<rect x="8" y="22" width="36" height="34" rx="3" fill="#fff" opacity=".5"/><rect x="50" y="22" width="38" height="15" rx="3" fill="#fff" opacity=".4"/></svg>`,
  )}`;

const shots = [picture("#8578ff", "#5440dc"), picture("#ffb86b", "#e0603a"), picture("#4fc3a1", "#1f7a63")];
const pellary = builtinCatalogue.find((listing) => listing.id === "pellary");
const fieldnotes = sampleApp();
const factsOf = (kind?: string, price?: string) =>
  [kindFact(kind), priceFact(price)].filter((fact) => fact !== null).map((fact) => ({ ...fact }));

const runs = [
  { key: "1", ai: "claude-code", title: "Sort this week’s notes", sub: "2h ago · 4m", value: "Done" },
  { key: "2", ai: "codex@work", title: "Summarise the meeting", sub: "Yesterday · 1m", value: "Stopped", bad: true },
  { key: "3", ai: null, title: "A task", sub: "3 days ago", value: "<1m" },
];

function Face({ letter }: { letter: string }) {
  return <span style={{ color: "var(--sys-accent)" }}>{letter}</span>;
}

export default {
  "list-picker": () => (
    <Window>
      <Row name="Default model" line="When an app doesn't pick one">
        <Picker start="Sonnet 4.5" options={models} label="Model" open />
      </Row>
      <Row name="Effort" line="For every run">
        <Picker start="Medium" options={efforts} label="Effort" />
      </Row>
      <Row name="Account this app uses">
        <Picker start="gone" options={efforts} label="Account" disabled />
      </Row>
    </Window>
  ),
  "list-picker-up": () => (
    <Window>
      <div style={{ height: "520px" }} />
      <Row name="Show" line="Which chats are listed">
        <Picker start="work" options={filters} label="Show" open />
      </Row>
    </Window>
  ),
  "list-picker-long": () => (
    <Window>
      <div style={{ height: "200px" }} />
      <Row name="Model size" line="A name far longer than the button can hold">
        <Picker start="m3" options={long} label="Model size" open />
      </Row>
    </Window>
  ),
  segmented: () => (
    <Window>
      <Row name="Fieldnotes" line="Reads, and asks you before each change">
        <Segmented start="write" options={levels} label="What Fieldnotes may do in Gmail" />
      </Row>
      <Row name="Shown">
        <Segmented
          start="skills"
          options={[
            { value: "connections", label: "Connections" },
            { value: "skills", label: "Skills" },
          ]}
          label="Connections or skills"
        />
      </Row>
      <Row name="While busy">
        <Segmented start="read" options={levels} label="Level" disabled />
      </Row>
      <Segmented
        start="a"
        options={[
          { value: "a", label: "Everything that an app asks for" },
          { value: "b", label: "Only what I have said yes to before" },
          { value: "c", label: "Nothing" },
        ]}
        label="Overlong"
      />
    </Window>
  ),
  "clock-and-marks": () => (
    <Window>
      <Row name="Working for 1:02:05">
        <LiveClock since={Date.now() - 3_725_000} />
      </Row>
      <Row name="Just started">
        <LiveClock since={new Date()} />
      </Row>
      {[20, 28, 40].map((size) => (
        <div key={size} style={{ display: "flex", gap: "10px", flexWrap: "wrap" }}>
          {["claude-code", "codex@work", "gemini", "ollama", "cursor-agent", "grok", "opencode", "zed"].map((kind) => (
            <AiMark key={kind} kind={kind} name={kind} size={size} />
          ))}
        </div>
      ))}
    </Window>
  ),
  "app-head": () => (
    <Window>
      <AppHead
        compact
        name={fieldnotes.name}
        icon={fieldnotes.icon}
        maker="Fieldnotes Ltd · fieldnotes.example"
        openLabel="Open"
        onOpen={none}
        menu={<PickerMenu label="More" actions={[]} open={false} onOpen={none} />}
        facts={[
          { label: "This week", value: "12", sub: "tasks" },
          { label: "AI time", value: "18%" },
          { label: "Runs on", value: "Codex" },
        ]}
        parts={[
          { id: "perm", label: "Permissions", value: "2 folders", onPick: none },
          { id: "act", label: "Activity", value: "4 today", onPick: none },
          { id: "chats", label: "Chats", onPick: none },
        ]}
      />
    </Window>
  ),
  "app-head-backdrop": () => (
    <Window>
      <AppHead
        compact
        name="Pellary"
        icon={pellary?.icon}
        maker="Team workspace"
        backdrop={shots[0]}
        tint="#5440dc"
        openLabel="Open"
        onOpen={none}
      />
    </Window>
  ),
  "app-head-sky": () => (
    <Window>
      <AppHead
        name="Terminal.app with a name far too long to sit on one line"
        maker="Apple"
        tint="#3a4a8f"
        openLabel="Open"
        onOpen={none}
        parts={[{ id: "chats", label: "Chats with a very long label that needs wrapping", value: "128", onPick: none }]}
      />
    </Window>
  ),
  settings: () => (
    <Window>
      <SettingsHero face={<Face letter="A" />} name="Ada Lovelace" line="ada@example.com">
        <button type="button" class="btn">
          Account
        </button>
      </SettingsHero>
      <SettingsIndex
        rows={[
          { page: "account" },
          { page: "appearance", value: "White" },
          { page: "language", value: "English" },
          { page: "notifications" },
          { page: "chats" },
        ]}
        onOpen={none}
      />
      <SettingsIndex
        title="What apps can use"
        rows={[
          { page: "rules", value: "2 folders" },
          { page: "passport", value: "3 waiting", attention: true },
          { page: "connections", value: "Gmail, Notion · 4 skills" },
        ]}
        onOpen={none}
      />
      <SettingsIndex title="This computer" rows={[{ page: "machine", value: "ada-laptop" }]} onOpen={none} split>
        <SettingsRow icon={settingsSections.account.icon} name="Sign out" danger onPick={none} />
      </SettingsIndex>
    </Window>
  ),
  "settings-long": () => (
    <Window>
      <SettingsHero
        face={<Face letter="M" />}
        name="Maximiliane Wolkenstein-Rodenegg von Trostburg"
        line="maximiliane.wolkenstein-rodenegg@a-very-long-domain.example · since March 2026"
      />
      <SettingsIndex
        title="A group whose title runs on for rather longer than it should"
        rows={[
          { page: "connections", value: "Gmail, Google Calendar, Notion, Slack, Linear, GitHub · 14 skills" },
          { page: "notifications", value: "Everything but the quiet ones", attention: true },
        ]}
        onOpen={none}
        plain
      />
      <SettingsIndex title="Nothing here" rows={[false, null]} onOpen={none} />
    </Window>
  ),
  "page-heroes": () => (
    <Window>
      {Object.values(settingsSections).map(({ key, name, line, icon }) => (
        <PageHero key={key} icon={<SettingsIcon d={icon} />} title={name} line={line} />
      ))}
      {Object.values(passportSections).map(({ key, name, line, icon }) => (
        <PageHero key={key} icon={<SettingsIcon d={icon} />} title={name} line={line} />
      ))}
    </Window>
  ),
  "connected-app": () => (
    <Window>
      <ConnectedAppSheet
        name="Pellary"
        icon={pellary?.icon}
        blurb={pellary?.blurb}
        facts={[
          { label: "AI time", value: "18%", onPick: none },
          { label: "Runs on", value: "Codex" },
          { label: "This week", value: "12" },
        ]}
        primary={{ label: "Open", run: none }}
        secondary={{ label: "Access", run: none }}
        live={{ title: "Drafting the weekly update", since: Date.now() - 95_000, onStop: none }}
        shots={shots}
        tint="#e9e6ff"
        about={pellary?.about}
        tags={["Team workspace", "14-day trial"]}
        onAbout={none}
        runs={runs}
        onRuns={none}
        can={[
          { label: "Read and search files", value: "2 folders" },
          { label: "Change files", value: "Asks first" },
          { label: "Run commands", value: "On" },
          { label: "Use the web", value: "On" },
          { label: "Passport", value: "About you" },
          { label: "Gmail connection", value: "Reads only" },
        ]}
        onCan={none}
        more={builtinCatalogue
          .filter((listing) => listing.id !== "pellary")
          .map((listing) => ({
            key: listing.id,
            name: listing.name,
            icon: listing.icon,
            blurb: listingHint(listing.id) ?? listing.blurb,
            action: "Get",
            onPick: none,
          }))}
        onMore={none}
        info={[
          { label: "Made by", value: "Pellary" },
          { label: "Connected", value: "2 March 2026" },
          { label: "Website", value: "pellary.example" },
        ]}
      />
    </Window>
  ),
  "connected-app-off": () => (
    <Window>
      <ConnectedAppSheet
        name={fieldnotes.name}
        letter={<span class="app-icon ex-letter">F</span>}
        blurb="Disconnected"
        off
        facts={factsOf("Team workspace", "14-day trial")}
        primary={{ label: "Connect again", run: none }}
        shots={[shots[1] ?? ""]}
        info={[{ label: "Last used", value: "3 weeks ago" }]}
      />
    </Window>
  ),
  "connected-app-bare": () => (
    <Window>
      <ConnectedAppSheet name="An app" />
    </Window>
  ),
  "connected-app-long": () => (
    <Window>
      <ConnectedAppSheet
        name="The Extraordinarily Long-Named Research Assistant for Field Notes"
        blurb="It reads everything in every folder you let it, and then it writes summaries that run on and on."
        facts={[...factsOf("Agentic browser", "$12 / month"), { label: "Runs on", value: "Any AI" }]}
        primary={{ label: "Get", run: none }}
        live={{ title: "Reading the whole of ~/Documents/Research/2026/Interviews/Transcripts", since: Date.now() }}
        runs={[
          {
            key: "1",
            ai: "gemini",
            title: "A task whose title is long enough to need two lines, if not three",
            sub: "Yesterday · 1h 12m",
            value: "Couldn’t finish",
            bad: true,
          },
        ]}
        can={[{ label: "~/Documents/Research/2026/Interviews/Transcripts/Raw", value: "Asks first" }]}
        info={[{ label: "Website", value: "an-extraordinarily-long-domain-name-for-an-app.example" }]}
      />
    </Window>
  ),
} satisfies Stories;
