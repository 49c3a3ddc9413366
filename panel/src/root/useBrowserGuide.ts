// The guide that connects Tarnel, the browser app.
import { useState } from "preact/hooks";
import { deployment } from "../lib/deployment.ts";
import type { Bridge } from "./bridge.ts";
import { ignore } from "./useCalls.ts";

export function useBrowserGuide(bridge: Bridge) {
  const [from, setFrom] = useState<string | null>(null);
  const isInstalled = (ids: string[]) => bridge.invoke("browser_extension_installed", { ids }).catch(() => false);
  const opens = (url: string) =>
    bridge.invoke("open_url", { url }).then(
      () => true,
      () => false,
    );

  async function openBrowserGuide() {
    for (const id of deployment.tarnelExtensionIds)
      if ((await isInstalled([id])) && (await opens(`chrome-extension://${id}/dashboard.html?korvi=start#/welcome`)))
        return;
    await opens(`${deployment.apps.tarnel}/?korvi=start`);
  }

  return {
    from,
    openBrowserGuide,
    checkExtension: () => isInstalled(deployment.tarnelExtensionIds),
    close() {
      bridge.invoke("guide_mode", { on: false }).catch(ignore);
      setFrom(null);
    },
    props: {
      tutorials: ["tarnel"],
      onTutorial(where: "get" | "ask", id: string) {
        if (where === "get") openBrowserGuide();
        setFrom(id);
      },
    },
  };
}
