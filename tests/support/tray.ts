// The tray of a test's desktop: it takes the program's item on the session bus, and reads and clicks its menu.
import { Message, type MessageBus, sessionBus, Variant } from "@jellybrick/dbus-next";
import { onTestFinished, vi } from "vitest";
import type { Desktop } from "./desktop.ts";

const watcher = "org.kde.StatusNotifierWatcher";

type Layout = [id: number, properties: Record<string, Variant | undefined>, children: Variant<Layout>[]];

export class Tray {
  readonly #bus: MessageBus;
  /** The newest, so that a restarted program takes the place of the old one. */
  #item?: { destination: string; path: string };

  private constructor(desktop: Desktop) {
    this.#bus = sessionBus({ busAddress: desktop.environment.DBUS_SESSION_BUS_ADDRESS });
    this.#bus.addMethodHandler((call) => {
      if (call.interface !== watcher || call.member !== "RegisterStatusNotifierItem") return false;
      this.#item = { destination: call.sender, path: call.body[0] as string };
      this.#bus.send(Message.newMethodReturn(call));
      return true;
    });
  }

  /** Before or after the program has started. It ends with the running test. */
  static async start(desktop: Desktop): Promise<Tray> {
    const tray = new Tray(desktop);
    onTestFinished(() => tray.#bus.disconnect());
    await tray.#bus.requestName(watcher);
    return tray;
  }

  /** The menu's texts from the top. A separator reads "-", and what cannot be clicked stands in brackets. */
  async menu(): Promise<string[]> {
    return (await this.#entries()).map(({ text }) => text);
  }

  async click(text: string): Promise<void> {
    const entry = (await this.#entries()).find((candidate) => candidate.text === text);
    if (!entry) throw new Error(`the tray's menu has no "${text}"`);
    await this.#callMenu("Event", "isvu", [entry.id, "clicked", new Variant("i", 0), 0]);
  }

  /** One of the item's own, such as "IconName" or "Status". */
  async property(name: string): Promise<string> {
    const body = ["org.kde.StatusNotifierItem", name];
    const [answer] = await this.#call({
      interface: "org.freedesktop.DBus.Properties",
      member: "Get",
      signature: "ss",
      body,
    });
    return (answer as Variant<string>).value;
  }

  async #entries() {
    const [, layout] = await this.#callMenu("GetLayout", "iias", [0, 1, []]);
    return (layout as Layout)[2].map(({ value: [id, { type, label, enabled }] }) => {
      const text = type?.value === "separator" ? "-" : String(label?.value);
      return { id, text: enabled?.value === false ? `(${text})` : text };
    });
  }

  async #callMenu(member: string, signature: string, body: unknown[]): Promise<unknown[]> {
    const path = await this.property("Menu");
    return this.#call({ path, interface: "com.canonical.dbusmenu", member, signature, body });
  }

  async #call(call: Pick<Message, "interface" | "member" | "signature" | "body"> & { path?: string }) {
    const item = await vi.waitUntil(() => this.#item, 30_000);
    return (await this.#bus.call(new Message({ ...item, ...call })))?.body ?? [];
  }
}
