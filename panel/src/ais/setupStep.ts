// What an AI still needs before apps can use it, and the words for that.
import { type AiView, costLine, signInCommand } from "../lib/ais.ts";
import { isolated } from "../lib/words.ts";

export interface InstallProgress {
  done: boolean;
  error?: string | null;
  step: string;
  total?: number | null;
  completed?: number | null;
}

export type SetupStep = "install" | "update" | "signin" | "ready";

function stepOf({ installed, authenticated, known, updateTo }: AiView): SetupStep {
  if (!installed) return "install";
  if (authenticated || (!known?.signIn && known?.signInNote)) return "ready";
  return updateTo ? "update" : "signin";
}

export function setupOf(ai: AiView) {
  const step = stepOf(ai);
  const installs = step === "install";
  return {
    step,
    terminal: installs ? !!ai.known?.install : !ai.known?.signInBrowser,
    canAct: !!(installs ? ai.known?.install || ai.known?.url : step !== "ready" && (signInCommand(ai) || ai.updateTo)),
  };
}

export function setupWords(ai: AiView, install: InstallProgress | null | undefined, waiting: boolean) {
  const { step, terminal } = setupOf(ai);
  if (waiting) {
    const again = step === "install" ? "Open the site again" : "Open your browser again";
    return {
      title: terminal ? "Finish in Terminal" : "Finish in your browser",
      body: "This moves on by itself when you're done.",
      action: terminal ? "Open Terminal again" : again,
    };
  }
  const name = isolated(ai.name);
  const titles = {
    ready: `${name} is ready`,
    install: `Install ${name}`,
    update: `Update ${name}`,
    signin: `Sign in to ${name}`,
  };
  const [inTerminal, inBrowser] = step === "install" ? ["Install", "Open the site"] : ["Open Terminal", "Sign in"];
  return { title: titles[step], body: bodyOf(ai, install), action: terminal ? inTerminal : inBrowser };
}

function bodyOf(ai: AiView, install: InstallProgress | null | undefined): string {
  const { step, terminal, canAct } = setupOf(ai);
  if (step === "ready") return "Your apps can use it now.";
  if (install && !install.done) {
    const { total, completed } = install;
    if (!total || typeof completed !== "number") return install.step;
    return `${install.step} · ${Math.min(100, Math.round((completed / total) * 100))}%`;
  }
  if (install?.error) return install.error;
  if (step === "install") return terminal ? "Installs in Terminal." : `From ${isolated(ai.name)}'s own site.`;
  if (step === "update") return `Needs ${ai.updateTo} or newer.`;
  if (!canAct) return (ai.authHint ?? ai.known?.signInNote ?? "").replaceAll("`", "");
  if (!terminal) return "Opens your browser. Korvi never sees your login.";
  // "Your Claude plan": the name alone fills the sentence, which is translated whole.
  const [, name, kind] = /^Your (.+) (plan|account)$/.exec(costLine(ai)) ?? [];
  if (name && kind === "plan") return `Use your ${name} plan in Terminal. Korvi never sees your login.`;
  if (name) return `Use your ${name} account in Terminal. Korvi never sees your login.`;
  return "Opens Terminal. Korvi never sees your login.";
}
