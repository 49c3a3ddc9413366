// Models that a local runtime can download, and a download's progress.
import type { Memory } from "./status.ts";

export interface ModelResult {
  id: string;
  name: string;
  owner: string;
  downloads: number;
  likes: number;
  suggested: boolean;
  blurb: string | null;
  kind: string | null;
}

export interface ModelOption {
  id: string;
  label: string;
  size: number | null;
  recommended: boolean;
  fit: string | null;
}

export interface ModelOptions {
  memory: Memory | null;
  options: ModelOption[];
  diskFree: number | null;
}

export interface ReadmeBlock {
  kind: "head" | "item" | "text";
  text: string;
}

export interface ModelCard {
  repo: string;
  url: string;
  architecture: string | null;
  params: string | null;
  context: number | null;
  license: string | null;
  base: string | null;
  downloads: number;
  likes: number;
  updated: string | null;
  gated: boolean;
  readme: ReadmeBlock[];
}

/** How far a long job has come. */
export interface JobProgress {
  done?: boolean;
  error?: string | null;
}

export interface PullEvent extends JobProgress {
  model: string;
  status?: string;
  /** Bytes of the part in progress, not of the whole model. */
  total?: number | null;
  completed?: number | null;
}
