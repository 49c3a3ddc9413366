import type { ComponentChildren } from "preact";
import type { PullEvent } from "../../src/lib/models.ts";
import { ModelShelf, type ModelShelfProps } from "../../src/models/ModelShelf.tsx";
import type { Stories } from "../stories.ts";
import { Pressed } from "./model-catalogue.tsx";
import { builtinModels, gigabytes, hubModels, sampleSearch } from "./modelSamples.ts";

const none = () => {};
const withHub = () => Promise.resolve([...builtinModels, ...hubModels]);

const Page = ({ children }: { children: ComponentChildren }) => (
  <div class="app" data-clean-ui="">
    <div class="body">
      <div class="screen">{children}</div>
    </div>
  </div>
);

const shelf = (more: Partial<ModelShelfProps> = {}) => (
  <ModelShelf
    runtimeId="ollama"
    have={["llama3.1:8b"]}
    pull={null}
    onSearch={sampleSearch}
    onPull={none}
    onCancel={none}
    onOpen={none}
    quiet
    memory={gigabytes(16)}
    {...more}
  />
);

const pressed = (names: string[], more: Partial<ModelShelfProps> = {}) => (
  <Page>
    <Pressed names={names}>{shelf(more)}</Pressed>
  </Page>
);

const pulling: PullEvent = { model: "qwen3:8b", status: "pulling", total: 5_200_000_000, completed: 2_100_000_000 };

const stories: Stories = {
  "quiet-home": () => <Page>{shelf({ onSearch: withHub })}</Page>,
  "quiet-new": () => <Page>{shelf({ have: [] })}</Page>,
  "quiet-pulling": () => <Page>{shelf({ pull: pulling })}</Page>,
  maker: () => pressed(["Alibaba"]),
  "all-makers": () => pressed(["All makers"]),
  shelf: () => pressed(["All of Best for code"]),
  "guide-intro": () => pressed(["Not sure which model?"]),
  "guide-use": () => pressed(["Not sure which model?", "Find my model"]),
  "guide-memory": () => pressed(["Not sure which model?", "Find my model", "Code"], { memory: null }),
  "guide-pick": () => pressed(["Not sure which model?", "Find my model", "Code"]),
  "guide-pick-unknown": () => pressed(["Not sure which model?", "Find my model", "Images", "32"], { memory: null }),
  "guide-done": () => pressed(["Not sure which model?", "Find my model", "Everyday"]),
  classic: () => <Page>{shelf({ quiet: false, have: [] })}</Page>,
  "classic-pulling": () => <Page>{shelf({ quiet: false, pull: pulling })}</Page>,
};

export default stories;
