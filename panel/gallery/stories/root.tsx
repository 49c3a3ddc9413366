import { MainWindow } from "../../src/window/MainWindow.tsx";
import { sampleWindowProps } from "../../src/window/testView.ts";
import { sampleStatus } from "../samples.ts";
import type { Stories } from "../stories.ts";

export default {
  window: () => <MainWindow {...sampleWindowProps()} />,
  paused: () => (
    <MainWindow {...sampleWindowProps({ status: sampleStatus({ paused: true }), error: "That is not a link." })} />
  ),
} satisfies Stories;
