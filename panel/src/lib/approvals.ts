// A run's request for the person's yes.

export interface ApprovalRequest {
  approvalId: string;
  runId: string;
  tool: string;
  /** Whatever the app sent, unchecked. */
  input: unknown;
  cwd: string;
  kind: "tool" | "grant" | "consent" | "threads" | "terminal" | "connection";
  app: string;
}

export type Decision = "allow" | "deny";

export interface AnswerOptions {
  remember?: boolean;
  folder?: boolean;
}

/** Where a request stands in a burst of them, and which app's comes next. */
export interface ApprovalQueue {
  position: number;
  total: number;
  next: string | null;
}
