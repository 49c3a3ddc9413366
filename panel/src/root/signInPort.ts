// The part of the bridge that the onboarding's sign-in step may use.
import type { SignInPort } from "../onboarding/signInPort.ts";
import type { Bridge } from "./bridge.ts";

export const signInPortOf = (bridge: Bridge): SignInPort => ({
  start: () => bridge.invoke("sign_in_korvi", { here: true }),
  answer: (line) => bridge.invoke("sign_in_answer", { line }),
  cancel: () => bridge.invoke("cancel_sign_in"),
  webSignIn: (url) => bridge.invoke("web_sign_in", { url }),
  openUrl: (url) => bridge.invoke("open_url", { url }),
  onEvent: (handler) => bridge.on("korvi://signin", handler),
  onLink: (handler) => bridge.on("korvi://signed-in", handler),
});
