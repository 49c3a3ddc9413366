// What the person is told after asking for a backup.
import type { BackupNowResult } from "../lib/passport.ts";

export function backupNote({ uploaded, reason, skipped }: BackupNowResult): string {
  if (uploaded) {
    const count = Array.isArray(skipped) ? skipped.length : 0;
    if (count === 0) return "Backed up.";
    return `Backed up. ${count === 1 ? "One file was" : `${count} files were`} too large to include.`;
  }
  if (reason === "unchanged") return "Already up to date.";
  if (reason === "too_large") return "Too large to back up. Move some large files out of the passport.";
  return "Could not back up just now. It tries again every minute.";
}
