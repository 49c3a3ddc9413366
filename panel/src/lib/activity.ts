// What paired apps did, from the audit log.

export interface ActivityEntry {
  at: string;
  kind: string;
  runId: string | null;
  appId: string | null;
  app: string | null;
  runtime: string | null;
  task: string | null;
  ok: boolean | null;
  error: string | null;
  summary: string;
  tool: string | null;
  detail: string | null;
  decision: string | null;
  reason: string | null;
  cwd: string | null;
  via: string | null;
  service: string | null;
  write: boolean | null;
}

export interface Activity {
  /** Newest first. */
  entries: ActivityEntry[];
  total: number;
  lastByApp: Record<string, string>;
}
