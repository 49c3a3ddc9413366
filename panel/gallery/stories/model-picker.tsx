import type { ComponentChildren } from "preact";
import { useEffect, useRef, useState } from "preact/hooks";
import { type KitMachine, type KitRuntime, modelOptions, type PickerOption } from "../../src/ask/connectKit.ts";
import { ModelPicker } from "../../src/ask/ModelPicker.tsx";
import type { Stories } from "../stories.ts";

const ai = (id: string, display_name: string, models: string[], default_model?: string): KitRuntime => ({
  id,
  display_name,
  models,
  cost_class: id === "ollama" ? "free" : "subscription",
  ...(default_model ? { default_model } : {}),
});

const studio: KitMachine = {
  label: null,
  name: "studio.local",
  state: "busy",
  last_seen_at: "2025-05-01T10:00:00Z",
  runtimes: [
    ai("claude-code", "Claude Code", ["haiku", "sonnet", "opus"], "sonnet"),
    ai("codex", "Codex", [], "gpt-5.1-codex"),
    ai("ollama", "Ollama", ["qwen3:8b", "llama3.2:3b", "gemma3:4b", "deepseek-r1:7b"]),
  ],
};
const laptop: KitMachine = {
  label: "Sam's laptop",
  name: "sams-laptop",
  state: "online",
  last_seen_at: "2025-05-01T09:00:00Z",
  runtimes: [ai("claude-code", "Claude Code", ["sonnet"], "sonnet"), ai("gemini", "Gemini", [])],
};

const several = modelOptions([studio, laptop]);
const few = modelOptions([{ ...studio, runtimes: [ai("claude-code", "Claude Code", ["haiku", "sonnet"], "sonnet")] }]);

/** The values a dark host gives the picker; a light one leaves the rules' own. */
const dark = {
  "--kc-text": "#f2f2f5",
  "--kc-muted": "#a1a1ab",
  "--kc-line": "rgb(255 255 255 / 10%)",
  "--kc-raised": "rgb(255 255 255 / 8%)",
  "--kc-tray-card": "#232327",
  "--kc-tray-sunk": "rgb(255 255 255 / 8%)",
  "--kc-accent": "#8f97ff",
  "--kc-shadow": "0 12px 32px #00000066, 0 2px 6px #00000033",
};
const isDark = () => new URLSearchParams(location.search).get("theme") === "dark";

/** A composer's foot, where the quick ask places the picker beside its send button. */
function Composer({ options, open, keys = [], typed, disabled }: Props) {
  const box = useRef<HTMLDivElement>(null);
  const [picked, setPicked] = useState(options.find(({ id }) => id === "claude-code/sonnet") ?? options[0]);
  useEffect(() => {
    if (!open) return;
    box.current?.querySelector<HTMLButtonElement>(".kc-mp-btn")?.click();
    const timer = setTimeout(() => {
      const menu = box.current?.querySelector(".kc-mp-menu");
      const field = menu?.querySelector("input");
      if (field && typed) {
        field.value = typed;
        field.dispatchEvent(new Event("input", { bubbles: true }));
      }
      for (const key of keys) menu?.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true }));
    });
    return () => clearTimeout(timer);
  }, []);
  return (
    <div
      ref={box}
      style={{
        display: "flex",
        alignItems: "center",
        gap: "8px",
        padding: "10px 12px",
        borderRadius: "16px",
        background: "var(--ms-card)",
        boxShadow: "var(--ms-edge)",
        color: "var(--label-3)",
        ...(isDark() ? dark : {}),
      }}
    >
      <span style={{ flex: 1 }}>Ask anything</span>
      <ModelPicker
        options={options}
        selected={picked as PickerOption}
        onPick={(id) => setPicked(options.find((option) => option.id === id))}
        disabled={disabled}
      />
    </div>
  );
}

interface Props {
  options: readonly PickerOption[];
  open?: boolean;
  /** Pressed once it is open. */
  keys?: readonly string[];
  typed?: string;
  disabled?: boolean;
}

function Frame({ at = "top", children }: { at?: "top" | "bottom"; children: ComponentChildren }) {
  return (
    <div
      style={{
        display: "flex",
        flexDirection: "column",
        justifyContent: at === "top" ? "flex-start" : "flex-end",
        gap: "12px",
        height: "100%",
        padding: "16px",
        fontFamily: "var(--clean)",
        fontSize: "var(--body)",
      }}
    >
      {children}
    </div>
  );
}

export default {
  closed: () => (
    <Frame>
      <Composer options={several} />
      <Composer options={few} disabled />
      <Composer options={modelOptions([{ ...laptop, runtimes: [ai("gemini", "Gemini", [])] }])} />
    </Frame>
  ),
  "open-below": () => (
    <Frame>
      <Composer options={several} open />
    </Frame>
  ),
  "open-above": () => (
    <Frame at="bottom">
      <Composer options={several} open />
    </Frame>
  ),
  flyout: () => (
    <Frame>
      <Composer options={several} open keys={["ArrowRight"]} />
    </Frame>
  ),
  "few-flyout": () => (
    <Frame at="bottom">
      <Composer options={few} open keys={["ArrowUp", "ArrowDown", "Enter"]} />
    </Frame>
  ),
  search: () => (
    <Frame>
      <Composer options={several} open typed="son" />
    </Frame>
  ),
  "no-match": () => (
    <Frame>
      <Composer options={several} open typed="mixtral" />
    </Frame>
  ),
} satisfies Stories;
