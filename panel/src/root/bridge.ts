// The panel's only way to the program.
import type { Commands, Events } from "./protocol.ts";

type Arguments<Name extends keyof Commands> = Parameters<Commands[Name]>;

export interface Bridge {
  /** A refusal rejects with the program's sentence, as plain text. */
  invoke<Name extends keyof Commands>(name: Name, ...args: Arguments<Name>): Promise<ReturnType<Commands[Name]>>;
  /** Resolves to the function that ends the subscription. */
  on<Name extends keyof Events>(event: Name, handler: (payload: Events[Name]) => void): Promise<() => void>;
}

declare global {
  interface Window {
    korvi: Bridge;
  }
}

export const bridge: Bridge = {
  invoke: (name, ...args) => window.korvi.invoke(name, ...args),
  on: (event, handler) => window.korvi.on(event, handler),
};
