// The share of the main window's properties that is about finding and downloading models.
import type { JobProgress, ModelCard, ModelOptions, ModelResult, PullEvent } from "../lib/models.ts";

export interface ModelsProps {
  pull: PullEvent | null;
  install: JobProgress | null;
  onSearchModels(query: string): Promise<ModelResult[]>;
  onModelOptions(id: string): Promise<ModelOptions>;
  onModelCard(id: string): Promise<ModelCard>;
  onPullModel(runtime: string, model: string): void;
  onCancelPull(): void;
  /** A page's preview picture, or null when none can be had. */
  onSiteShot(url: string): Promise<string | null>;
}
