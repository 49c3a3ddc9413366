// The panel's entry.
import "./ui/styles/panel.css";
import { render } from "preact";
import { languageReady, startTranslator } from "./i18n/translator.ts";
import { bridge } from "./root/bridge.ts";
import { ErrorBoundary } from "./root/ErrorBoundary.tsx";
import { holdLateStyles } from "./root/lateStyles.ts";
import { PanelRoot } from "./root/PanelRoot.tsx";
import { loadLogos } from "./ui/logoData.ts";

function loadFaces(wanted: (family: string) => boolean) {
  for (const face of document.fonts) if (wanted(face.family.replaceAll('"', ""))) face.load().catch(() => {});
}

const root = document.getElementById("root");
if (root) {
  // On its way while the splash is drawn, which needs none of them.
  void loadLogos();
  holdLateStyles();
  // Home sets its text in these: laid out before they have come, its first frame waits on looking for other faces.
  loadFaces((family) => family === "Korvi Inter");
  startTranslator(root);
  // The first drawing is in the person's language already, when its texts come at once.
  void languageReady().then(() => {
    render(
      <ErrorBoundary>
        <PanelRoot bridge={bridge} />
      </ErrorBoundary>,
      root,
    );
    // Once the first frame is out, every face is loaded, so that the first sheet that sets text in one the page has
    // not used yet, an approval's command say, is not held up by loading it.
    requestAnimationFrame(() => setTimeout(() => loadFaces(() => true)));
  });
}
