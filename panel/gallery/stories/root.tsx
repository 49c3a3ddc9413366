import { MachinePage } from "../../src/window/MachinePage.tsx";
import { sampleStatus } from "../samples.ts";
import type { Stories } from "../stories.ts";

export default {
  machine: () => <MachinePage status={sampleStatus()} error={null} appVersion="0.1.47" />,
  "machine-paused": () => (
    <MachinePage status={sampleStatus({ paused: true })} error="That is not a link." appVersion={null} />
  ),
} satisfies Stories;
