// Holds what the program reports and chooses the screen.
import { useEffect, useState } from "preact/hooks";
import { ProductTile } from "../ui/tiles.tsx";
import type { Bridge } from "./bridge.ts";

export function PanelRoot({ bridge }: { bridge: Bridge }) {
  const [version, setVersion] = useState<string>();
  useEffect(() => {
    bridge.invoke("plugin:app|version").then(setVersion, () => {});
  }, [bridge]);
  return (
    <main>
      <ProductTile />
      Version {version}
    </main>
  );
}
