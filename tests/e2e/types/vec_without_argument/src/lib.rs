#[derive(KestrionAvroDecode)]
pub struct S {
    pub items: std::vec::Vec,
}
