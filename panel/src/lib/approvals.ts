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
