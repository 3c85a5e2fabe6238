#[derive(KestrionAvroDecode)]
pub enum Messages {
    #[kestrion_request]
    #[kestrion_chart(bar)]
    Upload(Vec<Sample>),
    #[kestrion_response]
    Done(bool),
}

#[derive(KestrionAvroDecode)]
pub struct Sample {
    #[kestrion_chart_channel(x)]
    pub label: String,
    #[kestrion_chart_channel(y)]
    pub value: f64,
}

#[derive(KestrionAvroDecode)]
pub struct Station {
    #[kestrion_endpoint_schema(Messages)]
    #[kestrion_endpoint_server]
    pub endpoint: KestrionEndpoint,
}
