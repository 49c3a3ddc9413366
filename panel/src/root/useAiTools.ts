// Installing, signing in to and opening the AI tools.
import { useRef } from "preact/hooks";
import type { AiToolsProps } from "../ais/props.ts";
import { useWindowEvent } from "../lib/windowEvents.ts";
import type { Bridge } from "./bridge.ts";
import type { Calls } from "./useCalls.ts";

export function useAiTools(bridge: Bridge, calls: Calls, refreshStatus: () => unknown) {
  // The work goes on in a terminal or a browser. Its outcome is worth reading once the person is back.
  const awaited = useRef(false);
  useWindowEvent("korvi-window-back", () => {
    if (awaited.current) refreshStatus();
    awaited.current = false;
  });

  const handOver = (command: "sign_in" | "sign_out" | "install_cli") => (runtime: string) =>
    calls.busily(async () => {
      await bridge.invoke(command, { runtime });
      awaited.current = true;
    });

  const props: AiToolsProps = {
    onSignIn: handOver("sign_in"),
    onSignOutAi: handOver("sign_out"),
    onInstall: handOver("install_cli"),
    onStartRuntime: handOver("install_cli"),
    onAsk: (runtime) => calls.reported(() => bridge.invoke("ask", { runtime })),
  };
  return { props };
}
