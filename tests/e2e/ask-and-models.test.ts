// The quick ask and a local runtime's models in the real window, with an Ollama and a model hub on loopback.
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { expect, onTestFinished, test } from "vitest";
import { Desktop } from "../support/desktop.ts";
import { Korvi } from "../support/korvi.ts";
import { startLocalModels } from "../support/local-models.mjs";
import { sampleMachine } from "../support/scripted-worker/sample-machine.mjs";
import { type Scenario, ScriptedWorker } from "../support/scripted-worker.ts";

async function start() {
  const machine = sampleMachine as Scenario;
  const ollama = machine.runtimes?.find(({ id }) => id === "ollama") as { models: string[] };
  const local = await startLocalModels({ held: ollama.models });
  onTestFinished(() => local.close());
  const runtimes = machine.runtimes?.map((runtime) =>
    runtime === ollama ? { ...runtime, endpoint: local.ollama } : runtime,
  );
  const desktop = await Desktop.start();
  const worker = new ScriptedWorker(desktop, { ...machine, runtimes });
  desktop.installSystemPrograms("curl", "df");
  const korvi = await Korvi.start(desktop, { program: worker.program, env: { HF_ENDPOINT: local.hub } });
  return { local, desktop, korvi };
}

/** The text of the last answer on the screen. */
const lastAnswer = (korvi: Korvi) =>
  korvi.page.evaluate<string>("return [...document.querySelectorAll('.qa-ai')].at(-1)?.innerText ?? ''");

test("a question streams in, is followed up, goes on in a terminal, and a long answer is stopped", async () => {
  const { local, desktop, korvi } = await start();
  const opened = join(desktop.root, "opened");
  desktop.installScript("xterm", `echo "$@" > ${opened}`);
  await korvi.press("Ask");
  await korvi.sees("Ask anything");
  await korvi.screenshot("quick-ask");

  await korvi.type("What is a token?\n");
  await expect.poll(() => lastAnswer(korvi)).toContain("word by word.");
  await korvi.type("And a context window?\n");
  await expect.poll(() => lastAnswer(korvi)).toContain("This is a follow-up to 1 earlier question.");
  await korvi.screenshot("quick-ask-answered");
  await korvi.press("Open in Terminal");
  await expect.poll(() => existsSync(opened) && readFileSync(opened, "utf8")).toContain("claude");

  local.answers = "hang";
  await korvi.click("//textarea");
  await korvi.type("Tell me everything\n");
  await expect.poll(() => lastAnswer(korvi)).toContain("You asked: Tell");
  await korvi.screenshot("quick-ask-streaming");
  await korvi.press("Stop");
  await expect.poll(() => korvi.page.evaluate("return !!document.querySelector('[aria-label=Send]')")).toBe(true);
  // The part that came is kept, and nothing says that the answer failed.
  expect(await lastAnswer(korvi)).toMatch(/You asked: Tell\s*$/);
});

test("the model picker is driven by keyboard alone", async () => {
  const { korvi } = await start();
  await korvi.press("Ask");
  await korvi.sees("Ask anything");
  // The question box takes the focus once it is drawn, as a person sees by its caret.
  await expect.poll(() => korvi.page.evaluate("return document.activeElement?.className")).toContain("qa-input");
  const label = () => korvi.page.evaluate<string>("return document.querySelector('.kc-mp-btn')?.ariaLabel ?? ''");
  expect(await label()).toBe("Model: Automatic. Change");
  // From the question box, the picker is the next stop.
  await korvi.keys("Tab", "Return");
  await korvi.sees("Your own AI");
  await korvi.screenshot("model-picker");
  // The search field has the focus: a model is found by name, and Enter takes it.
  await korvi.type("qwen3");
  await korvi.keys("Return");
  await expect.poll(label).toBe("Model: qwen3:8b. Change");

  // Back in, the row of its AI is the active one; its flyout opens on the model, and the next one is taken.
  await korvi.keys("Return");
  await korvi.sees("Your own AI");
  await korvi.keys("Right", "Down", "Return");
  await expect.poll(label).toBe("Model: llama3.2:3b. Change");
  await korvi.keys("Return", "Escape");
  await expect.poll(() => korvi.page.evaluate("return document.activeElement?.className")).toContain("kc-mp-btn");
});

test("a model is found on the hub, its card and sizes are shown, and pulls finish, fail and are cancelled", async () => {
  const { local, korvi } = await start();
  await korvi.press("Ollama");
  await korvi.press("Get models");
  await korvi.sees("Get started");
  await korvi.screenshot("model-catalogue");

  await korvi.press("Search models");
  await korvi.type("offline");
  await korvi.sees("Couldn't reach Hugging Face just now.");
  await korvi.press("Try again");
  await korvi.sees("Couldn't reach Hugging Face just now.");
  await korvi.press("Clear");
  await korvi.type("qwen");
  await korvi.sees("Qwen 2.5 Coder");
  await korvi.press("About Qwen 3");
  await korvi.sees("Licence");
  await korvi.sees("Apache");
  await korvi.sees("Q4_K_M");
  await korvi.screenshot("model-page");

  await korvi.click("//button[not(@disabled) and starts-with(normalize-space(), 'Get')]");
  await korvi.sees("Downloaded");

  local.pulls = "fail";
  await korvi.click("//button[not(@disabled) and starts-with(normalize-space(), 'Get')]");
  await korvi.sees("the file is damaged");

  local.pulls = "hang";
  await korvi.click("//button[not(@disabled) and starts-with(normalize-space(), 'Get')]");
  await korvi.sees("of 2.0 GB");
  await korvi.screenshot("model-pull");
  await korvi.press("Stop download");
  await expect.poll(() => korvi.page.evaluate("return !!document.querySelector('.pull-bar, .pull-ring')")).toBe(false);

  await korvi.press("Back to Get models");
  await korvi.sees("Qwen 2.5 Coder");
});
