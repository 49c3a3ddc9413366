// The passport's share of the main window's properties.
import type { PassportAgent, PendingFact, ThreadAccess, ThreadApp, ThreadShare } from "../lib/passport.ts";
import type { Time } from "../lib/times.ts";

/** Null stands for a passport that is not in use, undefined for what was never loaded. An action gives whether it succeeded. */
export interface PassportProps {
  /** The facts that wait for review. */
  passport: PendingFact[] | null;
  onSettleFact(id: string, accept: boolean, text?: string): Promise<boolean>;
  onOpenPassport(): void;
  onOpenPassportOnline(): void;

  passportAgents: PassportAgent[] | null;
  resumeLists: boolean;
  liveSync: boolean;
  /** The refusal of the last of the three below, shown beside the switches. */
  sharingError: string | null;
  onSetPassportAgent(runtime: string, on: boolean): Promise<boolean>;
  onSetResumeLists(on: boolean): Promise<boolean>;
  onSetLiveSync(on: boolean): Promise<boolean>;

  passportBackup: boolean | null;
  /** The recovery code: shown once, and never stored. */
  backupCode: string | null;
  backupAt: Time | null;
  backupNote: string | null;
  restoreError: string | null;
  onSetBackup(on: boolean): Promise<boolean>;
  onBackupNow(): Promise<boolean>;
  onRestoreBackup(code: string, replace: boolean): Promise<boolean>;
  onDismissBackupCode(): void;

  threadsSync: boolean | undefined;
  threadsLocked: boolean | undefined;
  threadShares: ThreadShare[] | undefined;
  chatApps: ThreadApp[] | undefined;
  /** With a code, telling of a failure is left to the caller. */
  onSetThreadsSync(on: boolean, code?: string): Promise<boolean>;
  onSetThreadsLocked(on: boolean): Promise<boolean>;
  onShareThread(thread: string, to: string, access: ThreadAccess): Promise<boolean>;
  onReadChatApps(): void;
  onRemoveChatApp(key: string): Promise<boolean>;
}
