#[kestrion_read_only]
pub type Tree = Vec<Forest>;
pub type Forest = Option<Box<Tree>>;
