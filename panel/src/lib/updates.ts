// A software update on its way.

export interface UpdateProgress {
  version: string;
  done: number;
  /** Null when the download announces no length. */
  total: number | null;
}
