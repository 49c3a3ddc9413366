// The window tests' desktop: a virtual desktop that ends with the running test.
import { onTestFinished } from "vitest";
import { type Screen, VirtualDesktop } from "./virtual-desktop.ts";

export { hasEnded, projectFolder, systemProgram, until } from "./virtual-desktop.ts";

export class Desktop extends VirtualDesktop {
  static async start(screen?: Screen): Promise<Desktop> {
    const desktop = new Desktop();
    onTestFinished(() => desktop.stop());
    await desktop.open(screen);
    return desktop;
  }
}
