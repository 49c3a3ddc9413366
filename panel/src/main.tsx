// The panel's entry.
import "./ui/styles/panel.css";
import { render } from "preact";
import { bridge } from "./root/bridge.ts";
import { ErrorBoundary } from "./root/ErrorBoundary.tsx";
import { PanelRoot } from "./root/PanelRoot.tsx";

const root = document.getElementById("root");
if (root) {
  render(
    <ErrorBoundary>
      <PanelRoot bridge={bridge} />
    </ErrorBoundary>,
    root,
  );
}
