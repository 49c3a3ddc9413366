import type { ComponentChildren } from "preact";
import { useEffect, useRef } from "preact/hooks";
import type { PullEvent } from "../../src/lib/models.ts";
import { ModelCatalogue, type ModelCatalogueProps } from "../../src/models/ModelCatalogue.tsx";
import type { Stories } from "../stories.ts";
import { gigabytes, sampleSearch } from "./modelSamples.ts";

const none = () => {};

const catalogue = (more: Partial<ModelCatalogueProps> = {}) => (
  <ModelCatalogue
    runtimeId="ollama"
    have={[]}
    pull={null}
    onSearch={sampleSearch}
    onPull={none}
    onCancel={none}
    onOpen={none}
    memory={gigabytes(16)}
    onBack={none}
    {...more}
  />
);

/** Presses the buttons named, one a moment after another, within the newest dialog; then types the query. */
export function Pressed({ names, query, children }: { names: string[]; query?: string; children: ComponentChildren }) {
  const room = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const steps = [...names.map((name) => () => press(room.current, name)), () => type(room.current, query)];
    const timers = steps.map((step, at) => setTimeout(step, 60 * (at + 1)));
    return () => timers.forEach(clearTimeout);
  }, [names, query]);
  return (
    <div ref={room} class="gallery-window">
      {children}
    </div>
  );
}

function press(room: HTMLElement | null, name: string) {
  const scope = [...(room?.querySelectorAll("[role=dialog]") ?? [])].at(-1) ?? room;
  [...(scope?.querySelectorAll("button") ?? [])]
    .find((button) => button.getAttribute("aria-label") === name || button.textContent?.startsWith(name))
    ?.click();
}

function type(room: HTMLElement | null, query: string | undefined) {
  const field = room?.querySelector("input");
  if (!field || !query) return;
  field.value = query;
  field.dispatchEvent(new Event("input", { bubbles: true }));
}

const pulling: PullEvent = {
  model: "qwen2.5-coder:7b",
  status: "pulling",
  total: 4_680_000_000,
  completed: 1_930_000_000,
};

const stories: Stories = {
  home: () => catalogue(),
  "home-holding": () => catalogue({ have: ["llama3.1:8b", "qwen3:8b"], memory: gigabytes(8) }),
  "kind-page": () => <Pressed names={["Code"]}>{catalogue({ memory: gigabytes(32) })}</Pressed>,
  search: () => (
    <Pressed names={["Search models"]} query="gguf">
      {catalogue()}
    </Pressed>
  ),
  "guide-use": () => <Pressed names={["Start"]}>{catalogue({ memory: null })}</Pressed>,
  "guide-memory": () => <Pressed names={["Start", "Images"]}>{catalogue({ memory: null })}</Pressed>,
  "guide-pick": () => <Pressed names={["Start", "Code"]}>{catalogue()}</Pressed>,
  "guide-pulling": () => <Pressed names={["Start", "Code"]}>{catalogue({ pull: pulling })}</Pressed>,
  "guide-held": () => <Pressed names={["Start", "Everyday"]}>{catalogue({ have: ["llama3.1:8b"] })}</Pressed>,
  pulling: () => catalogue({ pull: pulling }),
  "pull-starting": () => catalogue({ pull: { model: "llama3.1:8b", status: "Starting…" } }),
  "pull-failed": () =>
    catalogue({ pull: { model: "llama3.1:8b", done: true, error: "Couldn't reach the runtime just now." } }),
};

export default stories;
