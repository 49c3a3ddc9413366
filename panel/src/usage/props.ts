// The usage report's share of the main window's properties.
import type { UsageDay } from "../lib/chats.ts";

export interface UsageProps {
  /** Null until a read has succeeded. */
  usage: UsageDay[] | null;
  /** The names of paired apps, by id. */
  usageApps: Record<string, string>;
  onReadUsage(): void;
}
