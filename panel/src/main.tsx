// The panel's entry.
import "./ui/styles/panel.css";
import { render } from "preact";
import { bridge } from "./root/bridge.ts";
import { PanelRoot } from "./root/PanelRoot.tsx";

const root = document.getElementById("root");
if (root) render(<PanelRoot bridge={bridge} />, root);
