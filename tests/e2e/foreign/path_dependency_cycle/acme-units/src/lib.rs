pub struct Length;
