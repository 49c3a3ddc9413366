// The share of the main window's properties that asks a quick question.
import type { AskSend } from "./quickAsk.ts";

export interface AskProps {
  /** Without it, asking opens an AI's own command line in a terminal where one can. */
  onQuickAsk?: AskSend;
}
