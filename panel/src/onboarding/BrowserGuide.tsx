// Walks the person through connecting Tarnel, up to its first run.
import { useRef, useState } from "preact/hooks";
import type { ActivityEntry } from "../lib/activity.ts";
import { runsOf } from "../lib/runs.ts";
import { isolated } from "../lib/words.ts";
import { AppLook } from "../pairing/AppLook.tsx";
import { ConnectingSheet } from "../pairing/ConnectingSheet.tsx";
import type { Look } from "../pairing/look.ts";
import { PairingRequestSheet } from "../pairing/PairingRequestSheet.tsx";
import { type AiChoice, type AskingApp, type GrantLine, nameOf } from "../pairing/request.ts";
import { Dialog } from "./Dialog.tsx";
import { GuideArt, type GuideStep } from "./GuideArt.tsx";
import { useExtensionSeen } from "./useExtensionSeen.ts";

export interface BrowserGuideProps {
  /** The tutorial's id. "ask" starts with the app already connected. */
  from: string;
  activity: readonly ActivityEntry[];
  request: { app: AskingApp | null; look: Look | null } | null;
  look?: Look | null;
  ais?: readonly AiChoice[];
  grants?: readonly GrantLine[] | null;
  error?: string | null;
  connecting: boolean;
  paired: boolean;
  appIcon?: string | null;
  onCheckExtension: () => Promise<boolean>;
  onOpenPage: () => void;
  onAuthorize: () => void;
  onRefuse: () => void;
  onDone: () => void;
}

const browserApp = { id: "tarnel", name: "Tarnel" };
const browserAppName = isolated(browserApp.name);

const screens: Record<GuideStep, (app: string) => { progress: number; title: string; lede: string; button: string }> = {
  get: () => ({
    progress: 0.2,
    title: "Continue in your browser",
    lede: `Add ${browserAppName} to Chrome from its page. Its welcome then walks you through.`,
    button: `Waiting for ${browserAppName}`,
  }),
  connect: () => ({
    progress: 0.3,
    title: "Continue in your browser",
    lede: `Press Connect to Korvi on ${browserAppName}'s page. Korvi asks you here.`,
    button: `Waiting for ${browserAppName}`,
  }),
  ask: (app) => ({
    progress: 0.65,
    title: "Continue in your browser",
    lede: `Go to a page you like, press Ctrl+J and ask ${app} something. Korvi sees it arrive.`,
    button: "Waiting",
  }),
  working: (app) => ({
    progress: 0.85,
    title: `${app} is working`,
    lede: "On your AI, on this computer. Reading a page asks nobody: Korvi only asks before something invasive, like a folder on your computer.",
    button: "Working",
  }),
  done: (app) => ({
    progress: 1,
    title: `${app} runs on your AI`,
    lede: "Korvi goes back to Home. It's there any time.",
    button: "Go to Home",
  }),
};

/** Follows the first run that began since the guide opened. */
function runStep(activity: readonly ActivityEntry[], openedAt: number): GuideStep {
  const first = runsOf(activity.filter(({ at }) => Date.parse(at) >= openedAt)).at(-1);
  if (!first) return "ask";
  return first.end ? "done" : "working";
}

export function BrowserGuide(props: BrowserGuideProps) {
  const { request, ais, appIcon, onDone } = props;
  const [openedAt] = useState(Date.now);
  // Both outlast their cause: the request goes once answered, and a later link resets `paired`.
  const asker = useRef<AskingApp | null>(null);
  const connected = useRef(props.from === "ask");
  if (request) asker.current = request.app;
  if (props.paired) connected.current = true;
  const seen = useExtensionSeen(props.onCheckExtension, !connected.current);

  if (request) {
    return (
      <AppLook look={request.look}>
        <PairingRequestSheet
          app={request.app}
          ais={ais}
          grants={props.grants}
          error={props.error}
          onApprove={props.onAuthorize}
          onDismiss={props.onRefuse}
        />
      </AppLook>
    );
  }
  if (props.connecting && !connected.current) {
    return (
      <AppLook look={props.look}>
        <ConnectingSheet app={asker.current ?? { ...browserApp, icon: appIcon ?? undefined }} ais={ais} />
      </AppLook>
    );
  }

  const setUpStep = seen ? "connect" : "get";
  const step = connected.current ? runStep(props.activity, openedAt) : setUpStep;
  const { button, ...screen } = screens[step](nameOf(asker.current, browserAppName));
  return (
    <Dialog
      {...screen}
      art={<GuideArt key={step} step={step} appIcon={appIcon} />}
      next={{ label: button, busy: step !== "done", onClick: onDone }}
      other={step === "done" ? undefined : { label: "Skip", onClick: onDone }}
    >
      {step === "get" && (
        <button type="button" class="btn dia-guide-again" onClick={() => props.onOpenPage()}>
          Open the page again
        </button>
      )}
    </Dialog>
  );
}
