import type { ComponentProps } from "preact";
import { AccountScreen } from "../../src/onboarding/AccountScreen.tsx";
import { BootSplash } from "../../src/onboarding/BootSplash.tsx";
import { CodeScreen } from "../../src/onboarding/CodeScreen.tsx";
import { StageCount } from "../../src/onboarding/Dialog.tsx";
import { EnterScreen } from "../../src/onboarding/EnterScreen.tsx";
import { offeredProviders } from "../../src/onboarding/providers.ts";
import { SourceArt, WelcomeScreen } from "../../src/onboarding/WelcomeScreen.tsx";
import { sampleApp } from "../samples.ts";
import type { Stories } from "../stories.ts";

const stay = () => {};
const quiet = { busy: null, error: null };

const account = (more: Partial<ComponentProps<typeof AccountScreen>>) => () => (
  <StageCount.Provider value={2}>
    <AccountScreen {...quiet} offered={offeredProviders} onProvider={stay} onEmail={stay} {...more} />
  </StageCount.Provider>
);

const code = (more: Partial<ComponentProps<typeof CodeScreen>>) => () => (
  <StageCount.Provider value={2}>
    <CodeScreen {...quiet} email="ada@example.com" onCode={stay} onResend={stay} onBack={stay} {...more} />
  </StageCount.Provider>
);

export default {
  splash: () => <BootSplash ready={false} onGone={stay} />,
  welcome: () => <WelcomeScreen onDone={stay} />,
  "welcome-app": () => <WelcomeScreen line="" brand={sampleApp()} onDone={stay} />,
  enter: () => <EnterScreen onNext={stay} />,
  "enter-app": () => <EnterScreen title={"Fieldnotes\nruns on your AI"} ais={["claude-code"]} onNext={stay} />,
  account: account({}),
  "account-email": account({ email: "ada@example.com" }),
  "account-app": account({ art: <SourceArt app={sampleApp()} />, busy: "google" }),
  "account-crowded": account({
    offered: ["google", "apple", "github", "microsoft"],
    email: "ada",
    art: <SourceArt app={{ name: "The Very Long Name of a Notebook for Field Work" }} />,
    error: "Korvi couldn't start the sign-in. Check your connection and try again.",
  }),
  code: code({}),
  "code-wrong": code({
    email: "augusta.ada.king.countess.of.lovelace@analytical-engine.example.com",
    error: "That code isn't right.",
  }),
} satisfies Stories;
