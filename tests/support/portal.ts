// The desktop portal of a test's desktop: it takes requests for a file dialog, and the test plays the person.
import { Message, type MessageBus, sessionBus, Variant } from "@jellybrick/dbus-next";
import { onTestFinished, vi } from "vitest";
import type { Desktop } from "./desktop.ts";

export interface Dialog {
  parent: string;
  title: string;
  options: Record<string, unknown>;
  choose(uri: string): void;
  /** The Cancel button. */
  cancel(): void;
  /** Escape, or the title bar's close button. */
  close(): void;
  /** Responds from another connection than the portal's, and waits until the bus has passed that on. */
  forge(uri: string): Promise<void>;
}

export class Portal {
  /** "error" fails each call. `{ uri }` responds at once, even before the call's reply. */
  behaviour: "wait" | "error" | { uri: string } = "wait";
  readonly #desktop: Desktop;
  readonly #bus: MessageBus;
  readonly #dialogs: Dialog[] = [];

  private constructor(desktop: Desktop) {
    this.#desktop = desktop;
    this.#bus = this.#connect();
    this.#bus.addMethodHandler((call) => {
      if (call.interface !== "org.freedesktop.portal.FileChooser" || call.member !== "OpenFile") return false;
      if (this.behaviour === "error")
        this.#bus.send(Message.newError(call, "org.freedesktop.portal.Error.Failed", "no"));
      else this.#open(call);
      return true;
    });
  }

  /** Before or after the program has started. It ends with the running test. */
  static async start(desktop: Desktop): Promise<Portal> {
    const portal = new Portal(desktop);
    await portal.#bus.requestName("org.freedesktop.portal.Desktop");
    return portal;
  }

  /** Waits for the oldest dialog that the test has not yet taken. */
  nextDialog(): Promise<Dialog> {
    return vi.waitUntil(() => this.#dialogs.shift(), 30_000);
  }

  crash(): void {
    this.#bus.disconnect();
  }

  #connect(): MessageBus {
    const bus = sessionBus({ busAddress: this.#desktop.environment.DBUS_SESSION_BUS_ADDRESS });
    onTestFinished(() => bus.disconnect());
    return bus;
  }

  #open(call: Message): void {
    const [parent, title, given] = call.body as [string, string, Record<string, Variant>];
    const { handle_token, ...options } = Object.fromEntries(
      Object.entries(given).map(([key, { value }]) => [key, value]),
    );
    const path = `/org/freedesktop/portal/desktop/request/${call.sender.slice(1).replace(".", "_")}/${handle_token}`;
    const respond = (bus: MessageBus, code: number, ...uris: string[]) => {
      const body = [code, { uris: new Variant("as", uris) }];
      const signal = Message.newSignal(path, "org.freedesktop.portal.Request", "Response", "ua{sv}", body);
      bus.send(Object.assign(signal, { destination: call.sender }));
    };

    if (typeof this.behaviour === "object") respond(this.#bus, 0, this.behaviour.uri);
    else
      this.#dialogs.push({
        parent,
        title,
        options,
        choose: (uri) => respond(this.#bus, 0, uri),
        cancel: () => respond(this.#bus, 1),
        close: () => respond(this.#bus, 2),
        forge: async (uri) => {
          const stranger = this.#connect();
          respond(stranger, 0, uri);
          await stranger.requestName("example.Stranger");
        },
      });
    this.#bus.send(Message.newMethodReturn(call, "o", [path]));
  }
}
