import { BrowserGuide, type BrowserGuideProps } from "../../src/onboarding/BrowserGuide.tsx";
import { sampleApp, sampleEntry } from "../samples.ts";
import type { Stories } from "../stories.ts";

const nothing = () => {};
const started = sampleEntry({ runId: "first", at: "2999-01-01T00:00:00Z" });

const guide = (more: Partial<BrowserGuideProps>) => () => (
  <BrowserGuide
    from="get"
    activity={[]}
    request={null}
    connecting={false}
    paired={false}
    appIcon={sampleApp().icon}
    onCheckExtension={async () => false}
    onOpenPage={nothing}
    onAuthorize={nothing}
    onRefuse={nothing}
    onDone={nothing}
    {...more}
  />
);

export default {
  get: guide({}),
  connect: guide({ onCheckExtension: async () => true }),
  ask: guide({ from: "ask" }),
  working: guide({ from: "ask", activity: [started] }),
  done: guide({ from: "ask", activity: [{ ...started, kind: "run_end" }, started] }),
} satisfies Stories;
